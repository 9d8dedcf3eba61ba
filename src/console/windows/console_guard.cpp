#include "console/windows/console_guard.hpp"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace {

// The cursor a console starts with: a quarter of the cell, shown.
constexpr DWORD kDefaultCursorSize = 25;

std::atomic<ConsoleGuard*> gGuard{nullptr};
ConsoleGuard::EndProcess gEndProcess = ConsoleGuard::endAtOnce;
LPTOP_LEVEL_EXCEPTION_FILTER gPreviousFilter = nullptr;
std::terminate_handler gPreviousTerminate = nullptr;

// std::terminate: the console put back, then the handler found at start.
void onTerminate()
{
    // Not held, as for a crash: this thread may hold the guard already.
    if (ConsoleGuard* guard = gGuard.load()) {
        guard->restore(true);
    }
    if (gPreviousTerminate != nullptr) {
        gPreviousTerminate();
    }
    std::abort();
}

}  // namespace

ConsoleGuard::ConsoleGuard(HANDLE in, HANDLE out)
{
    ConsoleGuard* none = nullptr;
    if (!gGuard.compare_exchange_strong(none, this)) {
        throw std::logic_error("only one console guard may exist at a time");
    }
    saved_.in = in;
    saved_.out = out;
    saved_.inputIsConsole = ::GetConsoleMode(in, &saved_.inputMode) != FALSE;
    saved_.outputIsConsole = ::GetConsoleMode(out, &saved_.outputMode) != FALSE;
    if (saved_.inputIsConsole) {
        saved_.inputCodePage = ::GetConsoleCP();
    }
    if (saved_.outputIsConsole) {
        saved_.outputCodePage = ::GetConsoleOutputCP();
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (::GetConsoleScreenBufferInfo(out, &info) != FALSE) {
            saved_.attributes = info.wAttributes;
        } else {
            saved_.attributes = 0x07;
        }
        if (::GetConsoleCursorInfo(out, &saved_.cursor) == FALSE) {
            saved_.cursor = CONSOLE_CURSOR_INFO{kDefaultCursorSize, TRUE};
        }
    }
}

ConsoleGuard::~ConsoleGuard()
{
    {
        const Hold hold(*this);
        restore(false);
    }
    if (installed_) {
        ::SetConsoleCtrlHandler(onControlEvent, FALSE);
        ::SetUnhandledExceptionFilter(gPreviousFilter);
        std::set_terminate(gPreviousTerminate);
        gPreviousFilter = nullptr;
        gPreviousTerminate = nullptr;
    }
    gGuard.store(nullptr);
}

void ConsoleGuard::install()
{
    if (installed_) {
        return;
    }
    installed_ = true;
    ::SetConsoleCtrlHandler(onControlEvent, TRUE);
    gPreviousFilter = ::SetUnhandledExceptionFilter(onCrash);
    gPreviousTerminate = std::set_terminate(onTerminate);
}

void ConsoleGuard::restore(bool moveBelow)
{
    if (restored_) {
        return;
    }
    restored_ = true;
    if (saved_.inputIsConsole) {
        // Keys typed ahead are the program's: they do not go on to the
        // command prompt.
        ::FlushConsoleInputBuffer(saved_.in);
        // With the extended flags, so that Quick Edit comes back as it was.
        ::SetConsoleMode(saved_.in, saved_.inputMode | ENABLE_EXTENDED_FLAGS);
        if (::GetConsoleCP() != saved_.inputCodePage) {
            ::SetConsoleCP(saved_.inputCodePage);
        }
    }
    if (!saved_.outputIsConsole) {
        return;
    }
    ::SetConsoleMode(saved_.out, saved_.outputMode);
    if (::GetConsoleOutputCP() != saved_.outputCodePage) {
        ::SetConsoleOutputCP(saved_.outputCodePage);
    }
    ::SetConsoleTextAttribute(saved_.out, saved_.attributes);
    ::SetConsoleCursorInfo(saved_.out, &saved_.cursor);
    if (moveBelow && rowBelowScreen_ > 0) {
        // The last row of the screen, then a new line: the console scrolls
        // when that row is the last of its buffer.
        ::SetConsoleCursorPosition(saved_.out, COORD{0, static_cast<SHORT>(rowBelowScreen_ - 1)});
        DWORD written = 0;
        if ((saved_.outputMode & ENABLE_PROCESSED_OUTPUT) != 0) {
            ::WriteConsoleW(saved_.out, L"\n", 1, &written, nullptr);
        }
    }
}

ConsoleGuard::Hold::Hold(ConsoleGuard& guard) : guard_(guard)
{
    ::AcquireSRWLockExclusive(&guard_.lock_);
}

ConsoleGuard::Hold::~Hold()
{
    ::ReleaseSRWLockExclusive(&guard_.lock_);
}

BOOL WINAPI ConsoleGuard::onControlEvent(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        break;
    default:
        return FALSE;
    }
    if (ConsoleGuard* guard = gGuard.load()) {
        const Hold hold(*guard);
        guard->restore(true);
    }
    gEndProcess(STATUS_CONTROL_C_EXIT);
    return TRUE;
}

LONG WINAPI ConsoleGuard::onCrash(EXCEPTION_POINTERS* exception)
{
    if (ConsoleGuard* guard = gGuard.load()) {
        // Not held: the crash may have struck while a frame was being drawn,
        // on this very thread, and the lock is not reentrant.
        guard->restore(true);
    }
    if (gPreviousFilter != nullptr) {
        return gPreviousFilter(exception);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

// ExitProcess would run the C runtime's and every library's clean-up on this
// thread, which can wait forever on a lock the main thread holds (the heap's,
// a stream's) wherever the event caught it. Nothing is left to clean up once
// the console is back: the process is ended where it stands.
void ConsoleGuard::endAtOnce(UINT status)
{
    ::TerminateProcess(::GetCurrentProcess(), status);
}

void ConsoleGuard::setEndProcess(EndProcess end)
{
    gEndProcess = end;
}
