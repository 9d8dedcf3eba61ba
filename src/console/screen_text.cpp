/*
 * Turns screen rows into text in two passes: blank rows are first trimmed from the bottom, then
 * each remaining row is cut after its last non-blank character and encoded, with colours on
 * request.
 */
#include "console/screen_text.hpp"

#include "console/ansi_colour.hpp"
#include "text/decimal.hpp"
#include "text/utf8.hpp"

namespace {

// The last column of a row that is not a blank, 0 for a blank row.
int lastShownColumn(const Screen& screen, int row)
{
    // Only the character counts, so trailing spaces on a coloured background are cut too.
    int last = Screen::kColumns;
    while (last > 0 && screen.at(last, row).ch == U' ') {
        --last;
    }
    return last;
}

std::string lineOf(const Screen& screen, int row, int last, bool colours)
{
    std::string line;
    // Forces a sequence before the first cell even when its colours equal the starting values
    // below.
    bool set = false;
    Colour foreground = Colour::LightGrey;
    Colour background = Colour::Black;
    for (int column = 1; column <= last; ++column) {
        const Cell& cell = screen.at(column, row);
        if (colours && (!set || cell.foreground != foreground || cell.background != background)) {
            line += "\x1b[0;";
            appendDecimal(line, ansiForeground(cell.foreground));
            line += ';';
            appendDecimal(line, ansiBackground(cell.background));
            line += 'm';
            set = true;
            foreground = cell.foreground;
            background = cell.background;
        }
        appendUtf8(line, cell.ch);
    }
    if (set) {
        line += "\x1b[0m";
    }
    return line;
}

}  // namespace

std::vector<std::string> screenLines(const Screen& screen, int firstRow, bool colours)
{
    int lastRow = Screen::kRows;
    // Blank rows above the last shown one stay as empty strings; if all are blank, lastRow ends at
    // firstRow - 1 and the result is empty.
    while (lastRow >= firstRow && lastShownColumn(screen, lastRow) == 0) {
        --lastRow;
    }
    std::vector<std::string> lines;
    for (int row = firstRow; row <= lastRow; ++row) {
        lines.push_back(lineOf(screen, row, lastShownColumn(screen, row), colours));
    }
    return lines;
}
