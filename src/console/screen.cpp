/*
 * Holds the grid as one row-by-row array: text is decoded into characters, each stored at the
 * cursor in the current colours.
 */
#include "console/screen.hpp"

#include <algorithm>
#include <string>

void Screen::clear()
{
    cells_.fill(Cell{U' ', foreground_, background_});
    column_ = 1;
    row_ = 1;
}

void Screen::moveCursor(int column, int row)
{
    column_ = std::clamp(column, 1, kColumns);
    row_ = std::clamp(row, 1, kRows);
}

void Screen::put(char32_t ch)
{
    cells_[index(column_, row_)] = Cell{ch, foreground_, background_};
    // Wraps at once, not at the next character: a put at column 80 of row 25 scrolls and leaves
    // the cursor at column 1, row 25.
    if (++column_ > kColumns) {
        endLine();
    }
}

void Screen::write(std::string_view utf8)
{
    while (!utf8.empty()) {
        put(takeUtf8(utf8));
    }
}

void Screen::endLine()
{
    column_ = 1;
    if (row_ == kRows) {
        scrollUp();
    } else {
        ++row_;
    }
}

void Screen::scrollUp()
{
    // std::copy allows this overlap because the destination starts before the source.
    std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
    std::fill(cells_.end() - kColumns, cells_.end(), Cell{U' ', foreground_, background_});
}

std::string Screen::rowText(int row) const
{
    std::string text;
    for (int column = 1; column <= kColumns; ++column) {
        appendUtf8(text, at(column, row).ch);
    }
    return text;
}
