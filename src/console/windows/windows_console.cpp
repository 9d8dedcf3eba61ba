#include "console/windows/windows_console.hpp"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <thread>

#include "console/window_fit.hpp"
#include "console/windows/console_cells.hpp"
#include "console/windows/console_company.hpp"
#include "console/windows/tone.hpp"
#include "console/windows/wide_text.hpp"

namespace {

// How often the window's size is looked at while no key comes.
constexpr DWORD kWindowLookMs = 250;

bool isOpen(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

int width(const SMALL_RECT& rect)
{
    return rect.Right - rect.Left + 1;
}

int height(const SMALL_RECT& rect)
{
    return rect.Bottom - rect.Top + 1;
}

}  // namespace

WindowsConsole::WindowsConsole(HANDLE input, HANDLE output, bool colours)
    : guard_(input, output),
      in_(input),
      out_(output),
      inputIsConsole_(guard_.saved().inputIsConsole),
      outputIsConsole_(guard_.saved().outputIsConsole),
      colours_(colours),
      painter_(colours)
{
    frame_.reserve(FramePainter::kFrameBytes);
    inputIsPipe_ = !inputIsConsole_ && isOpen(in_) && ::GetFileType(in_) == FILE_TYPE_PIPE;
    if (!inputIsConsole_ && !isOpen(in_)) {
        input_.end();
    }
    if (inputIsConsole_ || outputIsConsole_) {
        guard_.install();
    }
    enterKeyMode();
    if (outputIsConsole_) {
        enlargeWindow();
        CONSOLE_CURSOR_INFO cursor = guard_.saved().cursor;
        cursor.bVisible = TRUE;
        ::SetConsoleCursorInfo(out_, &cursor);
    }
}

WindowsConsole::~WindowsConsole()
{
    if (!outputIsConsole_) {
        try {
            send(kTerminalReset);
        } catch (const OutputClosed&) {
            // Nothing more can be shown; the console's modes are put back all the same.
        }
    }
}

// Keys one by one, without echo or line editing, with window-size events;
// Ctrl-C and Ctrl-Break stay control events (the guard's handler); arrows
// and function keys come as key events, not as escape sequences. Quick Edit
// is off: with it, a stray click starts a selection that holds up the
// program's output and turns Ctrl-C into copy. (The console changes Quick
// Edit only when the extended flags are given.)
void WindowsConsole::enterKeyMode()
{
    if (!inputIsConsole_) {
        return;
    }
    DWORD mode = guard_.saved().inputMode;
    mode &= ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_MOUSE_INPUT |
                                ENABLE_VIRTUAL_TERMINAL_INPUT | ENABLE_QUICK_EDIT_MODE);
    mode |= ENABLE_WINDOW_INPUT | ENABLE_PROCESSED_INPUT | ENABLE_EXTENDED_FLAGS;
    ::SetConsoleMode(in_, mode);
}

// A window smaller than the screen is made 80 x 25, or as near as the
// console can show (GetLargestConsoleWindowSize: the classic console's
// limit for its font and display; a console in a terminal gives the
// terminal's size). Consoles that do not let a program resize them refuse,
// and the window stays as it is. It is left so at the end: the old size
// would cut the exit screen.
void WindowsConsole::enlargeWindow()
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(out_, &info) == FALSE) {
        return;
    }
    const COORD largest = ::GetLargestConsoleWindowSize(out_);
    SMALL_RECT window = info.srWindow;
    const int columns = std::max(width(window), std::min<int>(Screen::kColumns, largest.X));
    const int rows = std::max(height(window), std::min<int>(Screen::kRows, largest.Y));
    if (columns == width(window) && rows == height(window)) {
        return;
    }
    COORD buffer = info.dwSize;
    buffer.X = static_cast<SHORT>(std::max<int>(buffer.X, columns));
    buffer.Y = static_cast<SHORT>(std::max<int>(buffer.Y, rows));
    if (buffer.X != info.dwSize.X || buffer.Y != info.dwSize.Y) {
        ::SetConsoleScreenBufferSize(out_, buffer);
    }
    window.Left = static_cast<SHORT>(std::min<int>(window.Left, buffer.X - columns));
    window.Right = static_cast<SHORT>(window.Left + columns - 1);
    window.Top = static_cast<SHORT>(std::min<int>(window.Top, buffer.Y - rows));
    window.Bottom = static_cast<SHORT>(window.Top + rows - 1);
    ::SetConsoleWindowInfo(out_, TRUE, &window);
}

SMALL_RECT WindowsConsole::readWindow()
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(out_, &info) == FALSE) {
        throw OutputClosed{};
    }
    return info.srWindow;
}

void WindowsConsole::show(const Screen& screen)
{
    const ConsoleGuard::Hold hold(guard_);
    if (guard_.restored()) {
        return;  // the program is ending: the console is no longer ours
    }
    if (!outputIsConsole_) {
        frame_.clear();
        painter_.paint(screen, frame_);
        send(frame_);
        return;
    }
    paintCells(screen);
}

// Blanks the rows the window shows, in the colours the console had, as a
// terminal's clear does.
void WindowsConsole::clearWindow()
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(out_, &info) == FALSE) {
        throw OutputClosed{};
    }
    const COORD start{0, window_.Top};
    const auto length = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(height(window_));
    DWORD done = 0;
    ::FillConsoleOutputCharacterW(out_, L' ', length, start, &done);
    ::FillConsoleOutputAttribute(out_, guard_.saved().attributes, length, start, &done);
}

void WindowsConsole::paintCells(const Screen& screen)
{
    const SMALL_RECT window = readWindow();
    if (window.Left != window_.Left || window.Top != window_.Top || width(window) != width(window_) ||
        height(window) != height(window_)) {
        // Scrolled or resized: draw all of it where the window is now.
        window_ = window;
        shownValid_ = false;
    }
    const WindowNotice::Step step = notice_.update(screen, {width(window_), height(window_)});
    const WindowFit fit = step.fit;
    if (!fit.showsScreen()) {
        if (step.write != nullptr) {
            paintNotice(*step.write);
        }
        return;
    }
    if (step.dropTypedKeys) {
        dropTypedKeys();
    }
    constexpr int columns = Screen::kColumns;  // a window the screen fits is at least as wide
    const int rows = fit.rows;
    if (!shownValid_) {
        clearWindow();
    }
    // The smallest rectangle holding every cell that changed.
    int left = Screen::kColumns;
    int top = Screen::kRows;
    int right = -1;
    int bottom = -1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::size_t i =
                static_cast<std::size_t>(row) * Screen::kColumns + static_cast<std::size_t>(column);
            next_[i] = consoleCell(screen.at(column + 1, row + 1));
            if (!colours_) {
                next_[i].Attributes = guard_.saved().attributes;
            }
            if (shownValid_ && sameCell(next_[i], shown_[i])) {
                continue;
            }
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    if (right >= 0) {
        SMALL_RECT region{static_cast<SHORT>(window_.Left + left), static_cast<SHORT>(window_.Top + top),
                          static_cast<SHORT>(window_.Left + right), static_cast<SHORT>(window_.Top + bottom)};
        if (::WriteConsoleOutputW(out_, next_.data(), COORD{Screen::kColumns, Screen::kRows},
                                  COORD{static_cast<SHORT>(left), static_cast<SHORT>(top)},
                                  &region) == FALSE) {
            throw OutputClosed{};
        }
        for (int row = top; row <= bottom; ++row) {
            const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(row) * Screen::kColumns;
            std::copy(next_.begin() + start + left, next_.begin() + start + right + 1,
                      shown_.begin() + start + left);
        }
    }
    if (!shownValid_) {
        cursor_ = COORD{-1, -1};
    }
    shownValid_ = true;
    guard_.setRowBelowScreen(static_cast<SHORT>(window_.Top + rows));
    placeCursor(COORD{static_cast<SHORT>(window_.Left + screen.cursorColumn() - 1),
                      static_cast<SHORT>(window_.Top + fit.cursorRow - 1)});
}

void WindowsConsole::placeCursor(COORD cursor)
{
    if (cursor.X == cursor_.X && cursor.Y == cursor_.Y) {
        return;
    }
    ::SetConsoleCursorPosition(out_, cursor);
    cursor_ = cursor;
}

// Shown instead of the screen while the window is too small for it, in the
// console's own colours, each line on a row of its own from the window's
// top.
void WindowsConsole::paintNotice(const std::vector<std::string>& lines)
{
    clearWindow();
    SHORT row = window_.Top;
    COORD end{window_.Left, window_.Top};
    for (const std::string& line : lines) {
        const std::wstring wide = wideFromUtf8(line);
        DWORD written = 0;
        ::WriteConsoleOutputCharacterW(out_, wide.data(), static_cast<DWORD>(wide.size()),
                                       COORD{window_.Left, row}, &written);
        end = COORD{static_cast<SHORT>(window_.Left + static_cast<SHORT>(wide.size())), row};
        ++row;
    }
    cursor_ = COORD{-1, -1};
    placeCursor(end);
    guard_.setRowBelowScreen(row);
    shownValid_ = false;
}

// Keys typed while the notice was up were typed at a screen nobody could
// see: the ones read and the ones still waiting in the console are dropped.
void WindowsConsole::dropTypedKeys()
{
    pending_.clear();
    input_.drop();
    if (inputIsConsole_) {
        ::FlushConsoleInputBuffer(in_);
    }
}

void WindowsConsole::moveBelowScreen()
{
    const ConsoleGuard::Hold hold(guard_);
    if (outputIsConsole_) {
        guard_.restore(true);
        return;
    }
    try {
        send(kTerminalRestore);
    } catch (const OutputClosed&) {
    }
}

// Asked as the program ends: the console's window closes when the last
// process it serves has gone.
bool WindowsConsole::windowClosesAtEnd() const
{
    return windowClosesWithProgram(consoleCompany(inputIsConsole_, outputIsConsole_));
}

void WindowsConsole::send(std::string_view bytes)
{
    sendAll(bytes, [this](std::string_view rest) -> std::size_t {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1U << 20U));
        if (::WriteFile(out_, rest.data(), chunk, &written, nullptr) == FALSE || written == 0) {
            throw OutputClosed{};
        }
        return written;
    });
}

void WindowsConsole::playTone(int hertz, int milliseconds)
{
    if (!outputIsConsole_) {
        // As on POSIX: the bell goes to the file or pipe, and a scripted run
        // does not wait.
        {
            const ConsoleGuard::Hold hold(guard_);
            send("\a");
        }
        takeKeysTypedDuringTone();
        return;
    }
    soundTone(
        milliseconds,
        [&] { return ::Beep(static_cast<DWORD>(hertz), static_cast<DWORD>(milliseconds)) != FALSE; },
        [this] {
            const ConsoleGuard::Hold hold(guard_);
            DWORD written = 0;
            if (!guard_.restored()) {
                ::WriteConsoleW(out_, L"\a", 1, &written, nullptr);
            }
        });
    takeKeysTypedDuringTone();
}

// Of the keys typed during the tone the first acts (KeyGate::Reason::Tone);
// keys from a pipe or a file are a script, and all of them act.
void WindowsConsole::takeKeysTypedDuringTone()
{
    if (!inputIsConsole_) {
        return;
    }
    const auto acts = ::takeKeysTypedDuringTone(
        gate_,
        [this]() -> std::optional<Key> {
            if (pending_.empty()) {
                return std::nullopt;
            }
            const Key key = pending_.front();
            pending_.pop_front();
            return key;
        },
        [this] {
            DWORD waiting = 0;
            if (::GetNumberOfConsoleInputEvents(in_, &waiting) == FALSE || waiting == 0) {
                return false;
            }
            if (readConsoleEvents() && outputIsConsole_) {
                const ConsoleGuard::Hold hold(guard_);
                shownValid_ = false;  // painted all again before the next key is read
            }
            return true;
        },
        [this] {
            pending_.clear();
            ::FlushConsoleInputBuffer(in_);
        });
    if (acts) {
        pending_.push_front(*acts);
    }
}

Key WindowsConsole::readKey(const Screen& screen)
{
    if (!inputIsConsole_) {
        return readByteKey();
    }
    for (;;) {
        while (!pending_.empty()) {
            const Key key = pending_.front();
            pending_.pop_front();
            if (gate_.admit()) {
                return key;
            }
        }
        // Not every console reports a window made larger or smaller as an
        // event (the classic console does so only for its buffer): its size
        // is looked at while no key comes as well.
        const DWORD waited = ::WaitForSingleObject(in_, kWindowLookMs);
        if (waited == WAIT_TIMEOUT) {
            repaintIfResized(screen);
            continue;
        }
        if (waited != WAIT_OBJECT_0) {
            throw InputEnded{};
        }
        if (readConsoleEvents() && outputIsConsole_) {
            {
                const ConsoleGuard::Hold hold(guard_);
                shownValid_ = false;
            }
            show(screen);
        }
    }
}

void WindowsConsole::repaintIfResized(const Screen& screen)
{
    if (!outputIsConsole_) {
        return;
    }
    bool resized = false;
    {
        const ConsoleGuard::Hold hold(guard_);
        if (guard_.restored()) {
            return;
        }
        const SMALL_RECT window = readWindow();
        resized = width(window) != width(window_) || height(window) != height(window_);
    }
    if (resized) {
        show(screen);
    }
}

// Reads the events that have come (waiting for one when none has) into keys;
// true when the window's size changed.
bool WindowsConsole::readConsoleEvents()
{
    INPUT_RECORD records[32];
    DWORD count = 0;
    if (::ReadConsoleInputW(in_, records, static_cast<DWORD>(std::size(records)), &count) == FALSE) {
        throw InputEnded{};
    }
    std::array<ConsoleEvent, std::size(records)> events;
    for (std::size_t i = 0; i < count; ++i) {
        events[i] = consoleEvent(records[i]);
    }
    return keys_.takeAll(std::span(events).first(count), pending_);
}

Key WindowsConsole::readByteKey()
{
    // As on POSIX: the bytes read so far are taken as they stand once
    // nothing more can follow them.
    return input_.nextKey([this] { return fillInput(input_.waitMs()); }, [this] { return gate_.admit(); });
}

// Waits up to timeoutMs for bytes on a pipe; a file has them at once or never.
// False when the wait ran out.
bool WindowsConsole::waitForPipe(int timeoutMs)
{
    if (!inputIsPipe_ || timeoutMs < 0) {
        return true;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        DWORD available = 0;
        if (::PeekNamedPipe(in_, nullptr, 0, nullptr, &available, nullptr) == FALSE || available > 0) {
            return true;  // bytes, or a pipe closed: the read tells which
        }
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Reads what input there is, waiting up to timeoutMs (forever when
// negative); false when the wait ran out with nothing read.
bool WindowsConsole::fillInput(int timeoutMs)
{
    return fillKeyInput(
        input_, timeoutMs,
        [this](int ms) { return waitForPipe(ms) ? InputWait::Readable : InputWait::TimedOut; },
        [this](std::span<unsigned char> room) -> std::optional<std::size_t> {
            DWORD got = 0;
            if (::ReadFile(in_, room.data(), static_cast<DWORD>(room.size()), &got, nullptr) == FALSE ||
                got == 0) {
                return std::nullopt;  // end of the file, the pipe's writer gone, or no input at all
            }
            return got;
        });
}
