#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "console/colour.hpp"
#include "console/screen.hpp"
#include "text/utf8.hpp"

// How a terminal takes the colour codes of SGR.
enum class SgrRules {
    // xterm and its kind: 30-37 and 40-47 are the normal colours, 90-97 and
    // 100-107 the bright ones, each standing alone.
    Xterm,
    // The Linux console: 90-97 set bold and a colour, 100-107 blink and a
    // colour; bold shows the foreground bright and blink the background, and
    // both stay through a later 30-37 or 40-47 until 22 or 25 (or 0) ends
    // them.
    LinuxConsole,
};

// A tiny terminal that understands only what the frame painter may send: CUP,
// SGR colours (and, by its rules, 22 and 25) and reset, ED 2 and printable
// UTF-8. Anything else, a position off the window, or a character written
// past column 80 (which would leave the painter at the mercy of the
// terminal's wrapping) fails the test. Cells the painter never wrote hold
// values no screen has, so they cannot pass.
class TerminalModel {
public:
    static constexpr int kOwnColour = -1;  // the terminal's own colour, set by SGR 0

    struct Cell {
        char32_t ch;
        int foreground;  // PC colour number as shown, or kOwnColour
        int background;
        friend bool operator==(const Cell&, const Cell&) = default;
    };

    // A terminal of 80 columns and the given rows, showing leftovers of
    // whatever ran before, bright colours (on the Linux console, bold and
    // blink) still set.
    explicit TerminalModel(unsigned seed, SgrRules rules = SgrRules::Xterm, int rows = Screen::kRows)
        : rules_(rules), rows_(rows)
    {
        std::mt19937 random(seed);
        for (Cell& cell : cells_) {
            cell = {static_cast<char32_t>(U'!' + random() % 90), static_cast<int>(random() % 8),
                    static_cast<int>(random() % 8)};
        }
        column_ = static_cast<int>(1 + random() % 80);
        row_ = static_cast<int>(1 + random() % static_cast<unsigned>(rows));
        foreground_ = static_cast<int>(random() % 8);
        background_ = static_cast<int>(random() % 8);
        bold_ = blink_ = rules == SgrRules::LinuxConsole;
    }

    void feed(std::string_view bytes)
    {
        while (!bytes.empty()) {
            if (bytes.front() == '\x1b') {
                bytes.remove_prefix(1);
                control(bytes);
            } else if (static_cast<unsigned char>(bytes.front()) < 0x20U) {
                ADD_FAILURE() << "control byte " << static_cast<int>(bytes.front());
                bytes.remove_prefix(1);
            } else {
                print(takeUtf8(bytes));
            }
        }
    }

    // Whether the terminal shows the screen's rows that fit it, cursor
    // included (kept on its last row when the screen's sits lower). A blank
    // shows only its background, so its foreground may be any, except under
    // the cursor, which some terminals draw in the cell's foreground.
    [[nodiscard]] testing::AssertionResult shows(const Screen& screen) const
    {
        const int cursorRow = std::min(screen.cursorRow(), rows_);
        for (int row = 1; row <= std::min(rows_, Screen::kRows); ++row) {
            for (int column = 1; column <= Screen::kColumns; ++column) {
                const bool underCursor = column == screen.cursorColumn() && row == cursorRow;
                if (!looksLike(at(column, row), screen.at(column, row), underCursor)) {
                    return testing::AssertionFailure()
                           << "cell " << column << "," << row << " shows " << describe(at(column, row))
                           << ", wanted " << describe(wanted(screen.at(column, row)));
                }
            }
        }
        if (column_ != screen.cursorColumn() || row_ != cursorRow) {
            return testing::AssertionFailure() << "cursor at " << column_ << "," << row_ << ", wanted "
                                               << screen.cursorColumn() << "," << cursorRow;
        }
        return testing::AssertionSuccess();
    }

    static Cell wanted(const ::Cell& cell)
    {
        return {cell.ch, static_cast<int>(cell.foreground), static_cast<int>(cell.background)};
    }

    static bool looksLike(const Cell& shown, const ::Cell& cell, bool underCursor)
    {
        const Cell want = wanted(cell);
        if (want.ch == U' ' && !underCursor) {
            return shown.ch == U' ' && shown.background == want.background;
        }
        return shown == want;
    }

    static std::string describe(const Cell& cell)
    {
        return "U+" + std::to_string(cell.ch) + " in " + std::to_string(cell.foreground) + "/" +
               std::to_string(cell.background);
    }

    [[nodiscard]] const Cell& at(int column, int row) const { return cells_[index(column, row)]; }
    [[nodiscard]] int column() const { return column_; }
    [[nodiscard]] int row() const { return row_; }
    // The colours the next character is shown in.
    [[nodiscard]] int foreground() const { return shown(foreground_, bold_); }
    [[nodiscard]] int background() const { return shown(background_, blink_); }

private:
    static int index(int column, int row) { return (row - 1) * Screen::kColumns + (column - 1); }

    // A colour as shown: bright when bold (or blink) adds to it.
    static int shown(int colour, bool brighter)
    {
        return colour == kOwnColour ? kOwnColour : colour + (brighter ? 8 : 0);
    }

    void control(std::string_view& bytes)
    {
        if (bytes.empty() || bytes.front() != '[') {
            ADD_FAILURE() << "an escape that is not a control sequence";
            return;
        }
        bytes.remove_prefix(1);
        std::vector<int> params{0};
        while (!bytes.empty() &&
               (std::isdigit(static_cast<unsigned char>(bytes.front())) || bytes.front() == ';')) {
            if (bytes.front() == ';') {
                params.push_back(0);
            } else {
                params.back() = params.back() * 10 + (bytes.front() - '0');
            }
            bytes.remove_prefix(1);
        }
        if (bytes.empty()) {
            ADD_FAILURE() << "a control sequence cut short";
            return;
        }
        const char final = bytes.front();
        bytes.remove_prefix(1);
        if (final == 'H') {
            moveCursor(params);
        } else if (final == 'm') {
            setColours(params);
        } else if (final == 'J' && params == std::vector<int>{2}) {
            cells_.fill(Cell{0, -2, -2});
        } else {
            ADD_FAILURE() << "a control sequence ending in " << final;
        }
    }

    void moveCursor(const std::vector<int>& params)
    {
        const int row = params[0] == 0 ? 1 : params[0];
        const int column = params.size() < 2 || params[1] == 0 ? 1 : params[1];
        if (params.size() > 2 || row > rows_ || column > Screen::kColumns) {
            ADD_FAILURE() << "cursor moved off the window, to row " << row;
            return;
        }
        row_ = row;
        column_ = column;
    }

    // PC colour numbers in ANSI order: ANSI 1 is red, PC 4.
    static constexpr std::array<int, 8> kPcOfAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

    void setColours(const std::vector<int>& params)
    {
        const bool linux = rules_ == SgrRules::LinuxConsole;
        for (const int code : params) {
            if (code == 0) {
                foreground_ = background_ = kOwnColour;
                bold_ = blink_ = false;
            } else if (code >= 30 && code <= 37) {
                foreground_ = kPcOfAnsi[code - 30];
                bold_ = bold_ && linux;
            } else if (code >= 90 && code <= 97) {
                foreground_ = kPcOfAnsi[code - 90] + (linux ? 0 : 8);
                bold_ = linux;
            } else if (code >= 40 && code <= 47) {
                background_ = kPcOfAnsi[code - 40];
                blink_ = blink_ && linux;
            } else if (code >= 100 && code <= 107) {
                background_ = kPcOfAnsi[code - 100] + (linux ? 0 : 8);
                blink_ = linux;
            } else if (code == 22) {
                bold_ = false;
            } else if (code == 25) {
                blink_ = false;
            } else {
                ADD_FAILURE() << "SGR " << code;
            }
        }
    }

    void print(char32_t ch)
    {
        if (column_ > Screen::kColumns) {
            ADD_FAILURE() << "a character written past column 80 of row " << row_;
            return;
        }
        cells_[index(column_, row_)] = {ch, foreground(), background()};
        ++column_;
    }

    SgrRules rules_;
    int rows_;
    std::array<Cell, Screen::kColumns * Screen::kRows> cells_{};
    int column_ = 1;
    int row_ = 1;
    int foreground_ = kOwnColour;  // the colour set, before bold or blink
    int background_ = kOwnColour;
    bool bold_ = false;
    bool blink_ = false;
};
