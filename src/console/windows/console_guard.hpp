#pragma once

#include <windows.h>

// The console as the program found it, and what puts it back however the
// program ends: a normal end, a console control event (Ctrl-C, Ctrl-Break,
// the window closed, log-off, shut-down) and a crash. Every way out drops the
// keys still waiting in the console, so that none reaches the command prompt.
// A control event waits for the frame being drawn to be whole (the guard's
// own lock, Hold), puts the console back and ends the program at once,
// without the C runtime's clean-up and the locks that takes, with the status
// of a console program ended by Ctrl-C, the one Windows gives when no
// handler is installed.
//
// The control handler runs on a thread of its own, so whatever writes to the
// console holds the guard meanwhile (Hold): the handler waits until a frame
// is whole, and once it has put the console back nothing is drawn any more.
//
// Its state is process-wide, so only one may exist at a time: a second is
// refused with std::logic_error before it touches anything.
class ConsoleGuard {
public:
    // What is put back: each side's modes when it is a console, and for the
    // output the code page, the colours and the cursor as they were.
    struct Saved {
        HANDLE in = nullptr;
        HANDLE out = nullptr;
        bool inputIsConsole = false;
        bool outputIsConsole = false;
        DWORD inputMode = 0;
        DWORD outputMode = 0;
        UINT inputCodePage = 0;
        UINT outputCodePage = 0;
        WORD attributes = 0;
        CONSOLE_CURSOR_INFO cursor{};
    };

    // How the program ends after a control event; tests put a stand-in.
    using EndProcess = void (*)(UINT status);

    // Reads what is to be put back from in and out (each a console or not).
    ConsoleGuard(HANDLE in, HANDLE out);
    // Puts the console back (leaving the cursor where it is) and removes the
    // handlers.
    ~ConsoleGuard();
    ConsoleGuard(const ConsoleGuard&) = delete;
    ConsoleGuard& operator=(const ConsoleGuard&) = delete;

    [[nodiscard]] const Saved& saved() const { return saved_; }

    // Installs the control handler and the crash handlers.
    void install();

    // The console row just below the drawn screen, where an end other than
    // the exit screen leaves the cursor. Set while held.
    void setRowBelowScreen(SHORT row) { rowBelowScreen_ = row; }

    // True once the console has been put back: nothing may be drawn then.
    [[nodiscard]] bool restored() const { return restored_; }

    // Puts the console back, once; with moveBelow, the cursor goes to the
    // start of the row below the screen first. Call while held.
    void restore(bool moveBelow);

    // The guard held for as long as it lives.
    class Hold {
    public:
        explicit Hold(ConsoleGuard& guard);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        ConsoleGuard& guard_;
    };

    // The console control handler: for every event that ends a console
    // program, puts the console back and ends the program; TRUE then,
    // FALSE for an event it does not know.
    static BOOL WINAPI onControlEvent(DWORD event);
    // The crash filter: puts the console back and lets the crash go on to
    // the filter that was there before (or Windows' own).
    static LONG WINAPI onCrash(EXCEPTION_POINTERS* exception);

    // How the program ends after a control event unless a test says
    // otherwise: at once, from the handler's thread, without the clean-up
    // of ExitProcess, which takes locks the main thread may hold.
    static void endAtOnce(UINT status);
    static void setEndProcess(EndProcess end);

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
    Saved saved_;
    SHORT rowBelowScreen_ = -1;
    bool restored_ = false;
    bool installed_ = false;
};
