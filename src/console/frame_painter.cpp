#include "console/frame_painter.hpp"

#include <algorithm>

#include "console/ansi_colour.hpp"
#include "text/decimal.hpp"
#include "text/utf8.hpp"

namespace {

// The length of the shortest cursor position: a parameter of 1 is left out.
int cursorMoveLength(int column, int row)
{
    const int rowPart = row == 1 ? 0 : static_cast<int>(decimalLength(static_cast<unsigned>(row)));
    const int columnPart =
        column == 1 ? 0 : 1 + static_cast<int>(decimalLength(static_cast<unsigned>(column)));
    return 3 + rowPart + columnPart;
}

}  // namespace

void FramePainter::appendCursorMove(int column, int row, std::string& out)
{
    if (column == cursorColumn_ && row == cursorRow_) {
        return;
    }
    out += "\x1b[";
    if (row != 1) {
        appendDecimal(out, static_cast<unsigned>(row));
    }
    if (column != 1) {
        out += ';';
        appendDecimal(out, static_cast<unsigned>(column));
    }
    out += 'H';
    cursorColumn_ = column;
    cursorRow_ = row;
}

// The Linux console takes a bright colour as bold (foreground) or blink
// (background) plus the colour, and a later normal colour keeps the bold or
// blink: a normal colour after a bright one also sends 22 or 25 to end it.
// xterm-like terminals show the colour alone either way.
void FramePainter::appendColours(Colour foreground, Colour background, std::string& out)
{
    const bool foregroundChanges = !coloursKnown_ || foreground != shownForeground_;
    const bool backgroundChanges = !coloursKnown_ || background != shownBackground_;
    if (!foregroundChanges && !backgroundChanges) {
        return;
    }
    out += "\x1b[";
    if (foregroundChanges) {
        if (coloursKnown_ && isBright(shownForeground_) && !isBright(foreground)) {
            out += "22;";
        }
        appendDecimal(out, ansiForeground(foreground));
    }
    if (foregroundChanges && backgroundChanges) {
        out += ';';
    }
    if (backgroundChanges) {
        if (coloursKnown_ && isBright(shownBackground_) && !isBright(background)) {
            out += "25;";
        }
        appendDecimal(out, ansiBackground(background));
    }
    out += 'm';
    shownForeground_ = foreground;
    shownBackground_ = background;
    coloursKnown_ = true;
}

// Whether a cell must be sent to make the terminal show it.
bool FramePainter::needsSending(const Cell& wanted, const Cell& shown, bool underCursor) const
{
    return !frontValid_ || !looksAlike(wanted, shown, underCursor);
}

// Whether the cells between the cursor and the cell to send at column are
// cheaper to send again than a cursor move over them. Sent again in the
// colours in force they must still look as they do, and the cell under the
// cursor must keep its foreground.
bool FramePainter::resendGap(int column, int row) const
{
    if (row != cursorRow_ || cursorColumn_ < 1 || cursorColumn_ >= column || !coloursKnown_) {
        return false;
    }
    int bytes = 0;
    for (int gap = cursorColumn_; gap < column; ++gap) {
        const Cell& cell = front(gap, row);
        const bool underCursor = gap == cursorOnColumn_ && row == cursorOnRow_;
        const bool foregroundShows = cell.ch != U' ' || underCursor;
        if (cell.background != shownBackground_ || (foregroundShows && cell.foreground != shownForeground_)) {
            return false;
        }
        bytes += static_cast<int>(utf8Length(cell.ch));
    }
    return bytes <= cursorMoveLength(column, row);
}

// Brings the terminal's cursor to the cell to send at column, row.
void FramePainter::moveTo(int column, int row, std::string& out)
{
    if (resendGap(column, row)) {
        for (; cursorColumn_ < column; ++cursorColumn_) {
            Cell& cell = front(cursorColumn_, row);
            appendUtf8(out, cell.ch);
            cell.foreground = shownForeground_;
        }
        return;
    }
    appendCursorMove(column, row, out);
}

// Sends one cell at the cursor; a blank keeps the foreground in force.
void FramePainter::send(const Cell& cell, bool underCursor, std::string& out)
{
    const bool anyForeground = cell.ch == U' ' && !underCursor && coloursKnown_;
    appendColours(anyForeground ? shownForeground_ : cell.foreground, cell.background, out);
    appendUtf8(out, cell.ch);
    front(cursorColumn_, cursorRow_) = Cell{cell.ch, shownForeground_, shownBackground_};
    ++cursorColumn_;
}

void FramePainter::paint(const Screen& screen, WindowFit fit, std::string& out)
{
    const int rows = std::clamp(fit.rows, 1, Screen::kRows);
    if (rows != frontRows_) {
        frontValid_ = false;  // rows the window did not show before are unknown
    }
    if (!frontValid_) {
        // Start from a known terminal: everything cleared in its own colours.
        out += "\x1b[0m\x1b[2J";
        // Without colours every cell is sent in the terminal's own colours,
        // which stand for grey on black and are never changed.
        coloursKnown_ = !colours_;
        shownForeground_ = Colour::LightGrey;
        shownBackground_ = Colour::Black;
        cursorColumn_ = 0;
        cursorRow_ = 0;
    }
    cursorOnColumn_ = screen.cursorColumn();
    cursorOnRow_ = std::clamp(fit.cursorRow, 1, rows);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const Cell& cell = colours_ ? screen.at(column, row) : Cell{screen.at(column, row).ch};
            const bool underCursor = column == cursorOnColumn_ && row == cursorOnRow_;
            if (!needsSending(cell, front(column, row), underCursor)) {
                continue;
            }
            moveTo(column, row, out);
            send(cell, underCursor, out);
        }
    }
    appendCursorMove(cursorOnColumn_, cursorOnRow_, out);
    frontValid_ = true;
    frontRows_ = rows;
}
