#pragma once

#include <memory>

#include "console/display.hpp"

// The display of the platform the program was built for: what the program
// is shown on when it runs for real.
class PlatformDisplay : public Display {
public:
    // Leaves the cursor below the drawn screen, for an end that is not the
    // exit screen, so that what comes next does not write over it.
    virtual void moveBelowScreen() = 0;
    // Whether the window the screens are shown in closes as the program
    // ends (windowClosesWithProgram, own_window.hpp): then the exit screen
    // awaits a key first. A terminal or a page outlives the program.
    [[nodiscard]] virtual bool windowClosesAtEnd() const { return false; }
};

// Opens the platform's display on the program's own input and output. Each
// platform's part defines it; the build picks the part. Throws OutputClosed
// when there is nowhere to show the screen.
[[nodiscard]] std::unique_ptr<PlatformDisplay> openDisplay();

// Whether standard output is a terminal that takes colours as escape
// sequences, for text written to it line by line (the sheets of the command
// line). Each platform's part defines it.
[[nodiscard]] bool standardOutputTakesColours();
