#pragma once

#include <windows.h>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/screen.hpp"

// The console the test program runs in, opened by name (CONIN$, CONOUT$) so
// that the tests reach it whatever standard input and output are. Each test
// starts from a known console: a buffer of 100 x 60 with a window of
// 80 x 25 at its top, no pending input, modes and colours of a command
// prompt, and gets it back as it found it.
//
// Without a console (run under Wine with no terminal) the tests are skipped,
// or fail when ENCOUNTERS_CONSOLE_TESTS is "required", as ctest sets it.
class ConsoleTest : public ::testing::Test {
protected:
    static constexpr SHORT kBufferColumns = 100;
    static constexpr SHORT kBufferRows = 60;
    static constexpr DWORD kPromptInputMode = ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT |
                                              ENABLE_MOUSE_INPUT | ENABLE_INSERT_MODE |
                                              ENABLE_QUICK_EDIT_MODE | ENABLE_EXTENDED_FLAGS;
    static constexpr DWORD kPromptOutputMode = ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT;
    static constexpr WORD kPromptAttributes = 0x1E;  // not the usual 0x07, so that a reset to it shows

    void SetUp() override
    {
        in_ = ::CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
        out_ = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, 0, nullptr);
        DWORD mode = 0;
        if (in_ == INVALID_HANDLE_VALUE || out_ == INVALID_HANDLE_VALUE ||
            ::GetConsoleMode(out_, &mode) == FALSE) {
            const char* required = std::getenv("ENCOUNTERS_CONSOLE_TESTS");
            if (required != nullptr && std::string(required) == "required") {
                FAIL() << "no console to test on";
            }
            GTEST_SKIP() << "no console to test on";
        }
        ::GetConsoleMode(in_, &foundInputMode_);
        foundOutputMode_ = mode;
        ::GetConsoleCursorInfo(out_, &foundCursor_);
        ASSERT_TRUE(resizeConsole(kBufferColumns, kBufferRows, SMALL_RECT{0, 0, 79, 24}));
        ::SetConsoleMode(in_, kPromptInputMode);
        ::SetConsoleMode(out_, kPromptOutputMode);
        ::SetConsoleTextAttribute(out_, kPromptAttributes);
        const CONSOLE_CURSOR_INFO cursor{40, FALSE};
        ::SetConsoleCursorInfo(out_, &cursor);
        fill(L'.', 0x07);
        ::FlushConsoleInputBuffer(in_);
    }

    void TearDown() override
    {
        if (in_ != INVALID_HANDLE_VALUE) {
            ::FlushConsoleInputBuffer(in_);
            ::SetConsoleMode(in_, foundInputMode_);
            ::CloseHandle(in_);
        }
        if (out_ != INVALID_HANDLE_VALUE) {
            ::SetConsoleMode(out_, foundOutputMode_);
            ::SetConsoleCursorInfo(out_, &foundCursor_);
            ::CloseHandle(out_);
        }
    }

    // A buffer of columns x rows showing window; false when refused.
    bool resizeConsole(SHORT columns, SHORT rows, SMALL_RECT window)
    {
        // A window never larger than its buffer: shrink it first.
        SMALL_RECT small{0, 0, 0, 0};
        ::SetConsoleWindowInfo(out_, TRUE, &small);
        return ::SetConsoleScreenBufferSize(out_, COORD{columns, rows}) != FALSE &&
               ::SetConsoleWindowInfo(out_, TRUE, &window) != FALSE;
    }

    // Every cell of the buffer set to ch in attribute.
    void fill(WCHAR ch, WORD attribute) const
    {
        const CONSOLE_SCREEN_BUFFER_INFO info = bufferInfo();
        const auto length = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
        DWORD done = 0;
        ::FillConsoleOutputCharacterW(out_, ch, length, COORD{0, 0}, &done);
        ::FillConsoleOutputAttribute(out_, attribute, length, COORD{0, 0}, &done);
    }

    [[nodiscard]] CONSOLE_SCREEN_BUFFER_INFO bufferInfo() const
    {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        EXPECT_TRUE(::GetConsoleScreenBufferInfo(out_, &info));
        return info;
    }

    // The console's cell at column, row of its buffer (from 0).
    [[nodiscard]] CHAR_INFO cellAt(SHORT column, SHORT row) const
    {
        CHAR_INFO cell{};
        SMALL_RECT region{column, row, column, row};
        EXPECT_TRUE(::ReadConsoleOutputW(out_, &cell, COORD{1, 1}, COORD{0, 0}, &region));
        return cell;
    }

    // The character of that cell, as a number that failures can print.
    [[nodiscard]] unsigned charAt(SHORT column, SHORT row) const
    {
        return cellAt(column, row).Char.UnicodeChar;
    }

    void putCell(SHORT column, SHORT row, WCHAR ch, WORD attribute) const
    {
        CHAR_INFO cell{};
        cell.Char.UnicodeChar = ch;
        cell.Attributes = attribute;
        SMALL_RECT region{column, row, column, row};
        ::WriteConsoleOutputW(out_, &cell, COORD{1, 1}, COORD{0, 0}, &region);
    }

    void pushInput(const std::vector<INPUT_RECORD>& records) const
    {
        DWORD written = 0;
        ASSERT_TRUE(::WriteConsoleInputW(in_, records.data(), static_cast<DWORD>(records.size()), &written));
        ASSERT_EQ(written, records.size());
    }

    static INPUT_RECORD keyRecord(bool down, WORD virtualKey, WCHAR unit, DWORD state = 0)
    {
        INPUT_RECORD record{};
        record.EventType = KEY_EVENT;
        record.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
        record.Event.KeyEvent.wRepeatCount = 1;
        record.Event.KeyEvent.wVirtualKeyCode = virtualKey;
        record.Event.KeyEvent.uChar.UnicodeChar = unit;
        record.Event.KeyEvent.dwControlKeyState = state;
        return record;
    }

    static INPUT_RECORD resizeRecord(SHORT columns, SHORT rows)
    {
        INPUT_RECORD record{};
        record.EventType = WINDOW_BUFFER_SIZE_EVENT;
        record.Event.WindowBufferSizeEvent.dwSize = COORD{columns, rows};
        return record;
    }

    [[nodiscard]] DWORD inputMode() const
    {
        DWORD mode = 0;
        ::GetConsoleMode(in_, &mode);
        return mode;
    }

    // The input events waiting in the console.
    [[nodiscard]] DWORD waitingEvents() const
    {
        DWORD count = 0;
        ::GetNumberOfConsoleInputEvents(in_, &count);
        return count;
    }

    [[nodiscard]] DWORD outputMode() const
    {
        DWORD mode = 0;
        ::GetConsoleMode(out_, &mode);
        return mode;
    }

    [[nodiscard]] CONSOLE_CURSOR_INFO cursorInfo() const
    {
        CONSOLE_CURSOR_INFO cursor{};
        ::GetConsoleCursorInfo(out_, &cursor);
        return cursor;
    }

    // Fails the test unless the console is as SetUp left it.
    void expectConsoleAsFound(const char* when) const
    {
        SCOPED_TRACE(when);
        EXPECT_EQ(inputMode(), kPromptInputMode);
        EXPECT_EQ(waitingEvents(), 0U) << "keys typed ahead left for the command prompt";
        EXPECT_EQ(outputMode(), kPromptOutputMode);
        EXPECT_EQ(bufferInfo().wAttributes, kPromptAttributes);
        EXPECT_EQ(cursorInfo().dwSize, 40U);
        EXPECT_FALSE(cursorInfo().bVisible);
    }

    HANDLE in_ = INVALID_HANDLE_VALUE;
    HANDLE out_ = INVALID_HANDLE_VALUE;

private:
    DWORD foundInputMode_ = 0;
    DWORD foundOutputMode_ = 0;
    CONSOLE_CURSOR_INFO foundCursor_{25, TRUE};
};

// A screen of every colour pair, in characters beyond ASCII too, with the
// cursor at column 33, row 7. The last cell stays blank: writing it would
// scroll the screen.
inline Screen colourfulScreen()
{
    Screen screen;
    const char32_t letters[] = {U'a', U'\u00BB', U'\u00E9', U'Z', U'#', U'\u00D7'};
    for (int row = 1; row <= Screen::kRows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            if (row == Screen::kRows && column == Screen::kColumns) {
                break;
            }
            const int n = row * Screen::kColumns + column;
            screen.setForeground(static_cast<Colour>(n % 16));
            screen.setBackground(static_cast<Colour>((n / 16) % 16));
            screen.put(letters[static_cast<std::size_t>(n) % std::size(letters)]);
        }
    }
    screen.moveCursor(33, 7);
    return screen;
}
