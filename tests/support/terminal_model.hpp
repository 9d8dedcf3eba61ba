#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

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

// A small terminal for tests and measurements: a grid of cells, a cursor and
// a pen, fed the bytes a program sends (or a terminal emulator reports). It
// knows what the program sends: cursor positions (CUP), colours, 22 and 25
// and their reset (SGR), a clear of the whole screen (ED 2), UTF-8
// characters, and the line controls CR, LF and BEL. Anything else, and
// anything out of place (a position off the grid, a character written past
// the last column, an SGR code the rules do not know), is noted as an oddity
// and otherwise passed over; strict tests fail on any.
class TerminalModel {
public:
    static constexpr int kDefaultColour = -1;  // no colour set: the terminal's own

    // Colours are PC colour numbers as shown, or kDefaultColour.
    struct Cell {
        char32_t ch = 0;  // 0: never written since the terminal was cleared
        int foreground = kDefaultColour;
        int background = kDefaultColour;
        friend bool operator==(const Cell&, const Cell&) = default;
    };

    explicit TerminalModel(int columns = Screen::kColumns, int rows = Screen::kRows,
                           SgrRules rules = SgrRules::Xterm)
        : columns_(columns), rows_(rows), rules_(rules), cells_(static_cast<std::size_t>(columns * rows))
    {
    }

    // Lines as capture-pane writes them: LF also returns to column 1.
    void setNewlineReturns(bool returns) { newlineReturns_ = returns; }

    // Leftovers of whatever ran before: random characters and colours, the
    // cursor somewhere, colours still set (on the Linux console, bold and
    // blink too). The characters are private-use ones, which no screen of
    // the program shows.
    void fillWithLeftovers(unsigned seed)
    {
        std::mt19937 random(seed);
        for (Cell& cell : cells_) {
            cell = {static_cast<char32_t>(0xE000U + random() % 90), static_cast<int>(random() % 8),
                    static_cast<int>(random() % 8)};
        }
        column_ = static_cast<int>(1 + random() % static_cast<unsigned>(columns_));
        row_ = static_cast<int>(1 + random() % static_cast<unsigned>(rows_));
        foreground_ = static_cast<int>(random() % 8);
        background_ = static_cast<int>(random() % 8);
        bold_ = blink_ = rules_ == SgrRules::LinuxConsole;
    }

    void feed(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const auto byte = static_cast<unsigned char>(bytes.front());
            if (byte == 0x1BU) {
                escape(bytes);
            } else if (byte < 0x20U || byte == 0x7FU) {
                bytes.remove_prefix(1);
                ++otherBytes_;
                control(byte);
            } else {
                print(takeUtf8(bytes));
            }
        }
    }

    [[nodiscard]] int columns() const { return columns_; }
    [[nodiscard]] int rows() const { return rows_; }
    // The cell at column, row (from 1); a cell never written beyond the grid.
    [[nodiscard]] Cell at(int column, int row) const
    {
        if (column < 1 || column > columns_ || row < 1 || row > rows_) {
            return {};
        }
        return cells_[index(column, row)];
    }
    // The cursor; 0, 0 until something places it.
    [[nodiscard]] int column() const { return column_; }
    [[nodiscard]] int row() const { return row_; }
    // The colours the next character is shown in.
    [[nodiscard]] int foreground() const { return shown(foreground_, bold_); }
    [[nodiscard]] int background() const { return shown(background_, blink_); }
    [[nodiscard]] const std::vector<Cell>& cells() const { return cells_; }
    [[nodiscard]] const std::string& oddities() const { return oddities_; }
    [[nodiscard]] std::size_t bells() const { return bells_; }
    // Bytes that neither write a character, place the cursor nor set a
    // colour: clears, resets, line controls and whatever else came.
    [[nodiscard]] std::size_t otherBytes() const { return otherBytes_; }

    // The cell as the program's screen holds it; nothing for a cell never
    // written or in the terminal's own colours, which no screen has.
    [[nodiscard]] std::optional<::Cell> screenCell(int column, int row) const
    {
        const Cell cell = at(column, row);
        if (cell.ch == 0 || cell.foreground < 0 || cell.background < 0) {
            return std::nullopt;
        }
        return ::Cell{cell.ch, static_cast<Colour>(cell.foreground), static_cast<Colour>(cell.background)};
    }

    // The characters of a row, a cell never written read as a blank,
    // trailing blanks removed.
    [[nodiscard]] std::string rowText(int row) const
    {
        std::string text;
        for (int column = 1; column <= columns_; ++column) {
            const char32_t ch = at(column, row).ch;
            appendUtf8(text, ch == 0 ? U' ' : ch);
        }
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    static std::string describe(const Cell& cell)
    {
        std::string text = "'";
        appendUtf8(text, cell.ch == 0 ? U'?' : cell.ch);
        return text + "' " + std::to_string(cell.foreground) + "/" + std::to_string(cell.background);
    }

private:
    [[nodiscard]] std::size_t index(int column, int row) const
    {
        return static_cast<std::size_t>((row - 1) * columns_ + (column - 1));
    }

    void odd(const std::string& what) { oddities_ += what + "; "; }

    void control(unsigned char byte)
    {
        if (byte == '\r') {
            column_ = 1;
        } else if (byte == '\n') {
            lineFeed();
            if (newlineReturns_) {
                column_ = 1;
            }
        } else if (byte == '\a') {
            ++bells_;
        } else {
            odd("control byte " + std::to_string(byte));
        }
    }

    void lineFeed()
    {
        if (row_ < rows_) {
            ++row_;
            return;
        }
        std::copy(cells_.begin() + columns_, cells_.end(), cells_.begin());
        std::fill(cells_.end() - columns_, cells_.end(), Cell{});
    }

    // ESC, and if a control sequence follows, its parameters and final byte.
    void escape(std::string_view& bytes)
    {
        if (bytes.size() < 2 || bytes[1] != '[') {
            odd("an escape that is not a control sequence");
            bytes.remove_prefix(1);
            ++otherBytes_;
            return;
        }
        std::size_t length = 2;
        while (length < bytes.size() && static_cast<unsigned char>(bytes[length]) < 0x40U) {
            ++length;
        }
        if (length == bytes.size()) {
            odd("a control sequence cut short");
            otherBytes_ += bytes.size();
            bytes = {};
            return;
        }
        const std::string_view parameters = bytes.substr(2, length - 2);
        const char final = bytes[length];
        ++length;
        bytes.remove_prefix(length);
        std::vector<int> numbers{0};
        bool plain = true;
        for (const char c : parameters) {
            if (c == ';') {
                numbers.push_back(0);
            } else if (c >= '0' && c <= '9') {
                numbers.back() = numbers.back() * 10 + (c - '0');
            } else {
                plain = false;
            }
        }
        if (plain && final == 'H') {
            moveCursor(numbers);
        } else if (plain && final == 'm') {
            if (setColours(numbers)) {
                otherBytes_ += length;  // a reset
            }
        } else {
            otherBytes_ += length;
            if (plain && final == 'J' && numbers == std::vector<int>{2}) {
                std::fill(cells_.begin(), cells_.end(), Cell{});
            } else {
                odd("a control sequence " + std::string(parameters) + final);
            }
        }
    }

    void moveCursor(const std::vector<int>& numbers)
    {
        const int row = numbers[0] == 0 ? 1 : numbers[0];
        const int column = numbers.size() < 2 || numbers[1] == 0 ? 1 : numbers[1];
        if (numbers.size() > 2 || row > rows_ || column > columns_) {
            odd("the cursor moved off the screen");
        }
        row_ = std::min(row, rows_);
        column_ = std::min(column, columns_);
    }

    // A colour as shown: bright when bold (or blink) adds to it.
    static int shown(int colour, bool brighter)
    {
        return colour == kDefaultColour ? kDefaultColour : colour + (brighter && colour < 8 ? 8 : 0);
    }

    // True when the codes held a reset.
    bool setColours(const std::vector<int>& numbers)
    {
        bool reset = false;
        for (const int code : numbers) {
            reset = reset || code == 0;
            if (!applySgr(code)) {
                odd("SGR " + std::to_string(code));
            }
        }
        return reset;
    }

    // One SGR code by the rules; false for a code they do not know.
    bool applySgr(int code)
    {
        constexpr int kPcOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // ANSI 1 is red, PC 4
        const bool linux = rules_ == SgrRules::LinuxConsole;
        if (code == 0) {
            foreground_ = background_ = kDefaultColour;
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
        } else if (code == 39) {
            foreground_ = kDefaultColour;
        } else if (code == 49) {
            background_ = kDefaultColour;
        } else if (code == 22) {
            bold_ = false;
        } else if (code == 25) {
            blink_ = false;
        } else {
            return false;
        }
        return true;
    }

    void print(char32_t ch)
    {
        if (column_ < 1) {
            column_ = 1;
            row_ = std::max(row_, 1);
        }
        if (column_ > columns_) {
            odd("a character written past column " + std::to_string(columns_) + " of row " +
                std::to_string(row_));
            column_ = 1;
            lineFeed();
        }
        cells_[index(column_, row_)] = {ch, foreground(), background()};
        ++column_;
    }

    int columns_;
    int rows_;
    SgrRules rules_;
    std::vector<Cell> cells_;
    int column_ = 0;
    int row_ = 0;
    int foreground_ = kDefaultColour;  // the colour set, before bold or blink
    int background_ = kDefaultColour;
    bool bold_ = false;
    bool blink_ = false;
    bool newlineReturns_ = false;
    std::string oddities_;
    std::size_t bells_ = 0;
    std::size_t otherBytes_ = 0;
};
