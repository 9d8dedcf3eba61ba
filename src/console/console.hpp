#pragma once

#include <string_view>

#include "console/colour.hpp"
#include "console/display.hpp"
#include "console/screen.hpp"

// The operations every screen uses. They draw into the screen model; the
// display is brought up to date only when the program is about to wait: before
// a key is read, before a tone, and at the end (flush).
class Console {
public:
    explicit Console(Display& display) : display_(display) {}

    void clearScreen() { screen_.clear(); }
    void setForeground(Colour colour) { screen_.setForeground(colour); }
    void setBackground(Colour colour) { screen_.setBackground(colour); }
    void moveCursor(int column, int row) { screen_.moveCursor(column, row); }
    void writeText(std::string_view utf8) { screen_.write(utf8); }
    void writeNumber(unsigned number);
    void endLine() { screen_.endLine(); }

    Key readKey()
    {
        display_.show(screen_);
        return display_.readKey(screen_);
    }

    void playTone(int hertz, int milliseconds)
    {
        display_.show(screen_);
        display_.playTone(hertz, milliseconds);
    }

    void flush() { display_.show(screen_); }

    [[nodiscard]] const Screen& screen() const { return screen_; }

private:
    Screen screen_;
    Display& display_;
};
