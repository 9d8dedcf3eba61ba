#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "console/colour.hpp"
#include "console/screen.hpp"
#include "console/window_fit.hpp"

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
//
// A normal colour that follows a bright one also sends SGR 22 (foreground)
// or 25 (background), for the Linux console, which shows a bright colour as
// bold or blink plus the colour and keeps them until told otherwise.
// Attributes reset and the cursor shown: what a terminal the program drew on
// is left with where the screen stays as it is.
inline constexpr char kTerminalReset[] = "\x1b[0m\x1b[?25h";
// The same with the cursor on the line after the screen: what leaves it
// ready for whatever comes next.
inline constexpr char kTerminalRestore[] = "\x1b[0m\x1b[?25h\x1b[25;1H\r\n";

class FramePainter {
public:
    // Room for a whole frame, whatever its cells and colours: a display that
    // reserves it for its frame never allocates while painting.
    static constexpr std::size_t kFrameBytes = std::size_t{32} * 1024;

    // Without colours, every cell is sent in the terminal's own colours and
    // no colour is ever set; what differs in colour alone is not sent.
    explicit FramePainter(bool colours = true) : colours_(colours) {}

    // Appends the bytes that make an 80 x 25 terminal show screen.
    void paint(const Screen& screen, std::string& out) { paint(screen, fitWindow(screen, {}), out); }
    // Appends the bytes that make a window show the screen's first fit.rows
    // rows, with the cursor on fit.cursorRow. Rows below are neither sent nor
    // moved to, so the window never scrolls.
    void paint(const Screen& screen, WindowFit fit, std::string& out);
    // Forgets what the terminal shows: the next frame clears it and sends every cell.
    void invalidate() { frontValid_ = false; }

private:
    [[nodiscard]] bool needsSending(const Cell& wanted, const Cell& shown, bool underCursor) const;
    [[nodiscard]] bool resendGap(int column, int row) const;
    void moveTo(int column, int row, std::string& out);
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
    bool colours_;
    bool frontValid_ = false;
    int frontRows_ = 0;       // the rows the terminal shows of the screen
    int cursorOnColumn_ = 0;  // where this frame leaves the cursor
    int cursorOnRow_ = 0;
    int cursorColumn_ = 0;  // where the terminal's cursor is, 0 when unknown
    int cursorRow_ = 0;
    Colour shownForeground_ = Colour::LightGrey;
    Colour shownBackground_ = Colour::Black;
    bool coloursKnown_ = false;
};
