#pragma once

#include <array>
#include <string>

#include "console/colour.hpp"
#include "console/screen.hpp"

// Turns the screen model into the escape sequences that bring a terminal up
// to date: it remembers what the terminal shows and appends only the cells
// that look different, the cursor moves and colour changes they need, and
// the final cursor position. It emits nothing but cursor positions (CUP),
// colours (SGR), a clear of the whole screen (ED) and the characters
// themselves, and never writes past column 80 to rely on the terminal's wrap.
//
// A blank shows only its background, so a blank that differs in foreground
// alone is left as it is, and blanks are sent in whatever foreground is set.
// The cell under the cursor is the exception: some terminals draw the cursor
// in that cell's foreground, so it is always brought up to date exactly.
class FramePainter {
public:
    // Appends the bytes that make the terminal show screen.
    void paint(const Screen& screen, std::string& out);
    // Forgets what the terminal shows: the next frame clears it and sends every cell.
    void invalidate() { frontValid_ = false; }

private:
    [[nodiscard]] bool needsSending(const Cell& wanted, const Cell& shown, bool underCursor) const;
    [[nodiscard]] bool resendGap(const Screen& screen, int column, int row) const;
    void moveTo(const Screen& screen, int column, int row, std::string& out);
    void send(const Cell& cell, bool underCursor, std::string& out);
    void appendCursorMove(int column, int row, std::string& out);
    void appendColours(Colour foreground, Colour background, std::string& out);
    [[nodiscard]] Cell& front(int column, int row) { return front_[index(column, row)]; }
    [[nodiscard]] const Cell& front(int column, int row) const { return front_[index(column, row)]; }
    static constexpr std::size_t index(int column, int row)
    {
        return static_cast<std::size_t>((row - 1) * Screen::kColumns + (column - 1));
    }

    std::array<Cell, Screen::kColumns * Screen::kRows> front_{};  // what the terminal shows
    bool frontValid_ = false;
    int cursorColumn_ = 0;  // where the terminal's cursor is, 0 when unknown
    int cursorRow_ = 0;
    Colour shownForeground_ = Colour::LightGrey;
    Colour shownBackground_ = Colour::Black;
    bool coloursKnown_ = false;
};
