#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/display.hpp"

// All the program asks of the platform it runs on: its display, whether its
// standard output takes colours, its arguments, its text output beside the
// screens and a seed from its clock. Each platform's part of the console
// (src/console/posix/, windows/, web/) defines every one of these in its own
// folder, and a build holds the one part it is for: nothing above this
// header names a platform, and nothing shared below it picks one.

// ---- The display ----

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

// Opens the platform's display on the program's own input and output.
// Throws OutputClosed when there is nowhere to show the screen.
[[nodiscard]] std::unique_ptr<PlatformDisplay> openDisplay();

// ---- Colours ----

// Whether standard output is a terminal that takes colours as escape
// sequences, for text written to it line by line (the sheets of the command
// line).
[[nodiscard]] bool standardOutputTakesColours();

// ---- The arguments ----

// The arguments after the program's name, as they were typed, in UTF-8.
// Where the system hands arguments over in UTF-16 (Windows), they are read so
// and turned into UTF-8, not through a code page that would lose characters.
[[nodiscard]] std::vector<std::string> programArguments(int argc, char** argv);

// ---- Text output ----

enum class TextStream { Output, Error };

// Writes UTF-8 text (help, version, sheets, messages) to standard output or
// error: to a console as its characters, at once; to anything else as its
// bytes, through the C runtime (with the line ends the platform writes),
// which the caller flushes. False when it cannot be written.
[[nodiscard]] bool writeText(TextStream stream, std::string_view utf8);

// ---- Files to read ----
// Opens the file of that name, as it was typed (UTF-8), for reading as
// bytes; null when it cannot be opened. Where the system takes names in
// UTF-16 (Windows) it is opened so, not through a code page that would lose
// characters.
[[nodiscard]] std::FILE* openToRead(const std::string& utf8Name);

// ---- The clock's seed ----

// A seed for Xoshiro256Random::seed64 that differs from run to run: from the
// clocks, and in a browser from its random numbers too.
[[nodiscard]] std::uint64_t seedFromClock();
