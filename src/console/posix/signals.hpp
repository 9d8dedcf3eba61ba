#pragma once

#include <termios.h>

// The terminal's signal handling: what the handlers need, the handlers
// themselves, and the dispositions they replace, put back when it ends.
//
// - Signals that end the program (SIGINT, SIGTERM, SIGHUP, SIGQUIT) restore
//   the terminal, then the program dies of the signal.
// - A crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, std::terminate)
//   restores the terminal, then the disposition found at start takes the
//   signal, so the program dies of it (or a sanitizer reports it first).
// - SIGTSTP, SIGCONT and SIGWINCH set a flag and wake the key loop.
// - SIGPIPE is ignored, so that a closed output shows as a failed write.
//
// Its state is process-wide, so only one may exist at a time: a second is
// refused with std::logic_error before it touches anything.
class TerminalSignals {
public:
    // What a handler restores: the modes to put back on the input, and
    // whether the output is a terminal that gets the restore sequence.
    struct Restore {
        int in = -1;
        int out = -1;
        bool outputIsTerminal = false;
        termios saved{};
    };

    // Claims the signals: opens the self-pipe and ignores SIGPIPE.
    TerminalSignals();
    ~TerminalSignals();
    TerminalSignals(const TerminalSignals&) = delete;
    TerminalSignals& operator=(const TerminalSignals&) = delete;

    // Installs the handlers. Signals that were ignored at start stay ignored,
    // as whoever started the program asked (under nohup, say). SIGWINCH is
    // handled only when the output is a terminal, the one whose size is read.
    void install(const Restore& restore);

    // Raw mode is on (a handler puts the saved modes back) or off.
    void setRawActive(bool active);

    // The read end of the self-pipe: readable once an event came.
    [[nodiscard]] int wakeFd() const;
    // Empties the self-pipe.
    void drainWake();

    // Each true once per event, then false until the next.
    [[nodiscard]] bool takeResize();
    [[nodiscard]] bool takeSuspend();
    [[nodiscard]] bool takeResume();

    // Stops the process as SIGTSTP does by default, and handles SIGTSTP again
    // once it is continued (or was never stopped).
    void stopAsSuspended();
};
