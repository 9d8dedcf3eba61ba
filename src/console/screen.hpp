#pragma once

#include <array>
#include <string>
#include <string_view>

#include "console/colour.hpp"
#include "text/utf8.hpp"

// One character cell: a character and its colours.
struct Cell {
    char32_t ch = U' ';
    Colour foreground = Colour::LightGrey;
    Colour background = Colour::Black;

    friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

// Whether two cells look the same on a terminal. A blank shows only its
// background, so its foreground cannot be seen, except under the cursor,
// which some terminals draw in the cell's foreground.
[[nodiscard]] constexpr bool looksAlike(const Cell& a, const Cell& b, bool underCursor)
{
    if (a.ch == U' ' && b.ch == U' ' && !underCursor) {
        return a.background == b.background;
    }
    return a == b;
}

// The 80 x 25 text screen: a grid of cells, a cursor and the current colours.
// Columns and rows count from 1. Writing past column 80 goes on at the start
// of the next row; leaving row 25 scrolls everything up by one row.
class Screen {
public:
    static constexpr int kColumns = 80;
    static constexpr int kRows = 25;

    Screen() { clear(); }

    void clear();
    void setForeground(Colour colour) { foreground_ = colour; }
    void setBackground(Colour colour) { background_ = colour; }
    void moveCursor(int column, int row);
    void put(char32_t ch);
    void write(std::string_view utf8);
    void endLine();

    [[nodiscard]] const Cell& at(int column, int row) const { return cells_[index(column, row)]; }
    [[nodiscard]] int cursorColumn() const { return column_; }
    [[nodiscard]] int cursorRow() const { return row_; }
    [[nodiscard]] Colour foreground() const { return foreground_; }
    [[nodiscard]] Colour background() const { return background_; }

    // The characters of one row as UTF-8, trailing blanks included.
    [[nodiscard]] std::string rowText(int row) const;

    friend bool operator==(const Screen&, const Screen&) = default;

private:
    static constexpr int index(int column, int row) { return (row - 1) * kColumns + (column - 1); }
    void scrollUp();

    std::array<Cell, kColumns * kRows> cells_{};
    int column_ = 1;
    int row_ = 1;
    Colour foreground_ = Colour::LightGrey;
    Colour background_ = Colour::Black;
};
