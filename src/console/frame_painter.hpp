#pragma once

#include <string>

#include "console/colour.hpp"
#include "console/screen.hpp"

// Turns the screen model into the escape sequences that bring a terminal up
// to date: it remembers what the terminal shows and appends only the cells
// that changed, the cursor moves and colour changes they need, and the final
// cursor position.
class FramePainter {
public:
    // Appends the bytes that make the terminal show screen.
    void paint(const Screen& screen, std::string& out);
    // Forgets what the terminal shows: the next frame clears it and sends every cell.
    void invalidate() { frontValid_ = false; }

private:
    void appendCursorMove(int column, int row, std::string& out);
    void appendColours(Colour foreground, Colour background, std::string& out);

    Screen front_;
    bool frontValid_ = false;
    int cursorColumn_ = 0;  // where the terminal's cursor is, 0 when unknown
    int cursorRow_ = 0;
    Colour shownForeground_ = Colour::LightGrey;
    Colour shownBackground_ = Colour::Black;
    bool coloursKnown_ = false;
};

// Appends the decimal digits of a non-negative number.
void appendDecimal(std::string& out, int number);
