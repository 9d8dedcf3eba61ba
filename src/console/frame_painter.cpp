#include "console/frame_painter.hpp"

namespace {

// PC colour numbers in ANSI order: PC 1 is blue (ANSI 4), PC 4 red (ANSI 1).
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int ansiForeground(Colour colour)
{
    const int pc = static_cast<int>(colour);
    return (pc < 8 ? 30 : 90) + kAnsiOfPc[pc % 8];
}

int ansiBackground(Colour colour)
{
    const int pc = static_cast<int>(colour);
    return (pc < 8 ? 40 : 100) + kAnsiOfPc[pc % 8];
}

}  // namespace

void appendDecimal(std::string& out, int number)
{
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0) {
        out += digits[--count];
    }
}

void FramePainter::appendCursorMove(int column, int row, std::string& out)
{
    if (column == cursorColumn_ && row == cursorRow_) {
        return;
    }
    out += "\x1b[";
    appendDecimal(out, row);
    if (column != 1) {
        out += ';';
        appendDecimal(out, column);
    }
    out += 'H';
    cursorColumn_ = column;
    cursorRow_ = row;
}

void FramePainter::appendColours(Colour foreground, Colour background, std::string& out)
{
    const bool foregroundChanges = !coloursKnown_ || foreground != shownForeground_;
    const bool backgroundChanges = !coloursKnown_ || background != shownBackground_;
    if (!foregroundChanges && !backgroundChanges) {
        return;
    }
    out += "\x1b[";
    if (foregroundChanges) {
        appendDecimal(out, ansiForeground(foreground));
    }
    if (foregroundChanges && backgroundChanges) {
        out += ';';
    }
    if (backgroundChanges) {
        appendDecimal(out, ansiBackground(background));
    }
    out += 'm';
    shownForeground_ = foreground;
    shownBackground_ = background;
    coloursKnown_ = true;
}

void FramePainter::paint(const Screen& screen, std::string& out)
{
    if (!frontValid_) {
        // Start from a known terminal: everything cleared in its own colours.
        out += "\x1b[0m\x1b[2J";
        coloursKnown_ = false;
        cursorColumn_ = 0;
        cursorRow_ = 0;
    }
    for (int row = 1; row <= Screen::kRows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const Cell& cell = screen.at(column, row);
            if (frontValid_ && cell == front_.at(column, row)) {
                continue;
            }
            appendCursorMove(column, row, out);
            appendColours(cell.foreground, cell.background, out);
            appendUtf8(out, cell.ch);
            ++cursorColumn_;
        }
    }
    appendCursorMove(screen.cursorColumn(), screen.cursorRow(), out);
    front_ = screen;
    frontValid_ = true;
}
