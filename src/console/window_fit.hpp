#pragma once

#include <string>
#include <vector>

#include "console/key_gate.hpp"
#include "console/screen.hpp"

// The size of the window the screen is shown in, in character cells.
struct WindowSize {
    int columns = Screen::kColumns;
    int rows = Screen::kRows;

    friend constexpr bool operator==(const WindowSize&, const WindowSize&) = default;
};

// What a window shows of the screen: its first rows, or the small-window
// notice in its place. The terminal and the Windows console follow the same
// rule (the page shows the whole grid whatever the window, its font sized to
// fit, and needs none of this):
//
// - A window of at least 80 columns shows the screen's first rows whenever
//   the rows below its last one hold nothing but blanks; the screen's cursor
//   is kept inside it, on its last row when it sits lower.
// - Any other window shows the notice. While the notice is up no key acts:
//   the display drops the keys typed meanwhile, so that nothing happens on a
//   screen nobody can see, and the screen comes back unchanged once it fits.
struct WindowFit {
    int rows = 0;       // rows of the screen shown from the top; 0 while the notice is shown
    int cursorRow = 0;  // the row the screen's cursor is shown on

    [[nodiscard]] constexpr bool showsScreen() const { return rows > 0; }
    [[nodiscard]] constexpr bool keysAct() const { return showsScreen(); }
};

// The lowest row holding anything but blanks on black, 0 for a cleared screen.
[[nodiscard]] int lastRowInUse(const Screen& screen);

// How the screen fits a window of the given size.
[[nodiscard]] WindowFit fitWindow(const Screen& screen, WindowSize window);

// The size the notice asks for: 80 columns, and rows enough for the screen
// and for every other screen the program shows (24), so that a window made
// that size shows the rest of the session too.
[[nodiscard]] WindowSize sizeNeeded(const Screen& screen);

// The notice's lines, top to bottom, shortened to what the window holds: no
// more lines than it has rows and none wider than it, the size needed first.
// A line too wide takes its shorter form, or is cut at the window's edge.
[[nodiscard]] std::vector<std::string> smallWindowNotice(const Screen& screen, WindowSize window);

// The small-window notice as every display keeps it: up while the screen
// does not fit the window, written again only when it reads differently
// from what was last written, and no key acting behind it. While it is up
// the gate holds the keys (KeyGate::Reason::SmallWindow); once the screen
// fits again the display drops the keys typed meanwhile, those it has read
// and those the system still holds for it.
class WindowNotice {
public:
    // The gate of the display's keys, which outlives the notice.
    explicit WindowNotice(KeyGate& gate) : gate_(gate) {}

    // What a display does to show the screen in the window.
    struct Step {
        WindowFit fit;  // the screen's rows to paint, or the notice
        // The screen is back after the notice: the display drops the keys
        // typed behind it before it paints.
        bool dropTypedKeys = false;
        // While the notice is up: its lines to write, or null when it reads
        // as last written.
        const std::vector<std::string>* write = nullptr;
    };
    [[nodiscard]] Step update(const Screen& screen, WindowSize window);

    // What the window showed is gone (resized, painted over): the notice is
    // written again even when it reads the same.
    void forget() { written_ = false; }

private:
    KeyGate& gate_;
    std::vector<std::string> lines_;  // as last written, while written_
    bool written_ = false;
};
