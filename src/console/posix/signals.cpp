#include "console/posix/signals.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <stdexcept>

#include "console/frame_painter.hpp"

namespace {

// Signals that end the program: the terminal is restored, then the signal is
// raised again so that whoever started the program sees it die of it.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// Signals of a crash: the terminal is restored, then the disposition found at
// start takes the signal.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Signals the key loop handles: a flag and a byte on the self-pipe.
constexpr int kEventSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};

// A disposition found at start, put back when the signals are let go.
struct SavedAction {
    int signal = 0;
    struct sigaction action {};
};

// SIGPIPE's disposition is saved as well.
constexpr std::size_t kMostSaved =
    std::size(kEndingSignals) + std::size(kCrashSignals) + std::size(kEventSignals) + 1;

// What the handlers need, written before they are installed.
struct SignalState {
    bool claimed = false;
    TerminalSignals::Restore restore{};
    int wakeRead = -1;  // self-pipe: a byte per event for the key loop
    int wakeWrite = -1;
    volatile sig_atomic_t rawActive = 0;
    volatile sig_atomic_t restored = 0;  // the last restore has been done
    volatile sig_atomic_t resized = 0;
    volatile sig_atomic_t suspendAsked = 0;
    volatile sig_atomic_t resumed = 0;
    std::array<SavedAction, kMostSaved> saved{};
    std::size_t savedCount = 0;
    std::terminate_handler previousTerminate = nullptr;
    bool terminateInstalled = false;
    bool altStackInstalled = false;
};
SignalState gState;

// Whether a handler has set flag since it was last taken; taking clears it.
bool takeFlag(volatile sig_atomic_t& flag)
{
    if (flag == 0) {
        return false;
    }
    flag = 0;
    return true;
}

// The crash handler's own stack, so that it also runs when the program's
// stack has overflowed.
alignas(16) char gAltStack[64 * 1024];

// Puts the terminal back for good: the program is about to die. Only
// async-signal-safe calls.
void restoreForEnd()
{
    if (gState.restored != 0) {
        return;
    }
    gState.restored = 1;
    if (gState.restore.outputIsTerminal) {
        [[maybe_unused]] const auto written =
            ::write(gState.restore.out, kTerminalRestore, sizeof kTerminalRestore - 1);
    }
    if (gState.rawActive != 0) {
        ::tcsetattr(gState.restore.in, TCSANOW, &gState.restore.saved);
    }
}

void setDefault(int signal)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

void putBackSaved(int signal)
{
    for (std::size_t i = 0; i < gState.savedCount; ++i) {
        if (gState.saved[i].signal == signal) {
            ::sigaction(signal, &gState.saved[i].action, nullptr);
            return;
        }
    }
    setDefault(signal);
}

// The signal stays blocked until the handler returns, so the raised one
// strikes right after.
extern "C" void onEndingSignal(int signal)
{
    restoreForEnd();
    setDefault(signal);
    (void)::raise(signal);
}

// A fault the processor raised strikes again when the handler returns, now
// with the disposition found at start, and keeps its address for whoever
// reports it. A crash signal sent by a process (abort, kill) is sent again.
extern "C" void onCrashSignal(int signal, siginfo_t* info, void* /*context*/)
{
    restoreForEnd();
    putBackSaved(signal);
    if (info == nullptr || info->si_code <= 0) {
        (void)::raise(signal);
    }
}

extern "C" void onEventSignal(int signal)
{
    const int savedErrno = errno;
    if (signal == SIGWINCH) {
        gState.resized = 1;
    } else if (signal == SIGTSTP) {
        gState.suspendAsked = 1;
    } else if (signal == SIGCONT) {
        gState.resumed = 1;
    }
    const char byte = 0;
    [[maybe_unused]] const auto written = ::write(gState.wakeWrite, &byte, 1);
    errno = savedErrno;
}

// An exception nobody caught: restore, then whatever was to happen (by
// default a message and abort, which the SIGABRT handler lets through).
void onTerminate()
{
    restoreForEnd();
    if (gState.previousTerminate != nullptr) {
        gState.previousTerminate();
    }
    std::abort();
}

void saveAction(int signal)
{
    SavedAction& saved = gState.saved[gState.savedCount];
    ::sigaction(signal, nullptr, &saved.action);
    saved.signal = signal;
    ++gState.savedCount;
}

void setEventHandler(int signal)
{
    struct sigaction action {};
    action.sa_handler = onEventSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a wait is cut short to handle the event
    ::sigaction(signal, &action, nullptr);
}

// Handles a signal from now on, unless it was ignored when the program
// started (under nohup, or as a background job of a shell without job
// control): such a signal stays ignored, as whoever started us asked.
template <class Set>
void handle(int signal, Set set)
{
    struct sigaction found {};
    ::sigaction(signal, nullptr, &found);
    if (found.sa_handler == SIG_IGN) {
        return;
    }
    saveAction(signal);
    set(signal);
}

// The handlers that end the program run to their end undisturbed by other
// signals.
void setEndingHandler(int signal)
{
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigfillset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

void setCrashHandler(int signal)
{
    struct sigaction action {};
    action.sa_sigaction = onCrashSignal;
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    ::sigaction(signal, &action, nullptr);
}

// Gives the crash handler a stack of its own, unless one is set already (a
// sanitizer's, say).
void installAltStack()
{
    stack_t current{};
    if (::sigaltstack(nullptr, &current) != 0 || (current.ss_flags & SS_DISABLE) == 0) {
        return;
    }
    stack_t own{};
    own.ss_sp = gAltStack;
    own.ss_size = sizeof gAltStack;
    gState.altStackInstalled = ::sigaltstack(&own, nullptr) == 0;
}

}  // namespace

TerminalSignals::TerminalSignals()
{
    if (gState.claimed) {
        throw std::logic_error("only one terminal can be open at a time");
    }
    gState = {};
    gState.claimed = true;
    int wakePipe[2];
    if (::pipe(wakePipe) == 0) {
        for (const int fd : wakePipe) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
        gState.wakeRead = wakePipe[0];
        gState.wakeWrite = wakePipe[1];
    }
    saveAction(SIGPIPE);
    (void)std::signal(SIGPIPE, SIG_IGN);  // cannot fail for this signal
}

TerminalSignals::~TerminalSignals()
{
    while (gState.savedCount > 0) {
        --gState.savedCount;
        ::sigaction(gState.saved[gState.savedCount].signal, &gState.saved[gState.savedCount].action, nullptr);
    }
    if (gState.terminateInstalled) {
        std::set_terminate(gState.previousTerminate);
    }
    if (gState.altStackInstalled) {
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        ::sigaltstack(&off, nullptr);
    }
    ::close(gState.wakeRead);
    ::close(gState.wakeWrite);
    gState = {};
}

void TerminalSignals::install(const Restore& restore)
{
    gState.restore = restore;
    for (const int signal : kEndingSignals) {
        handle(signal, setEndingHandler);
    }
    installAltStack();
    for (const int signal : kCrashSignals) {
        handle(signal, setCrashHandler);
    }
    gState.previousTerminate = std::set_terminate(onTerminate);
    gState.terminateInstalled = true;
    handle(SIGTSTP, setEventHandler);
    handle(SIGCONT, setEventHandler);
    if (restore.outputIsTerminal) {
        handle(SIGWINCH, setEventHandler);
    }
}

void TerminalSignals::setRawActive(bool active)
{
    gState.rawActive = active ? 1 : 0;
}

int TerminalSignals::wakeFd() const
{
    return gState.wakeRead;
}

void TerminalSignals::drainWake()
{
    char drained[64];
    while (::read(gState.wakeRead, drained, sizeof drained) > 0) {
    }
}

bool TerminalSignals::takeResize()
{
    return takeFlag(gState.resized);
}

bool TerminalSignals::takeSuspend()
{
    return takeFlag(gState.suspendAsked);
}

bool TerminalSignals::takeResume()
{
    return takeFlag(gState.resumed);
}

void TerminalSignals::stopAsSuspended()
{
    setDefault(SIGTSTP);
    (void)::raise(SIGTSTP);
    // Continued, or never stopped: the kernel does not stop a process whose
    // process group no shell controls. Either way, SIGTSTP is ours again.
    setEventHandler(SIGTSTP);
    gState.resumed = 0;
}
