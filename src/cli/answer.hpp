#pragma once

#include <cstdint>

struct CommandLine;

// The seed the command line gives, or else one taken from the clock.
[[nodiscard]] std::uint64_t seedFor(const CommandLine& line);

// Answers a command line that asks for anything but the program on its
// screens: the help or the version on standard output, a refusal on
// standard error, or the sheet of roll or list on standard output, piece by
// piece as it is made. Returns the exit status: 0 once it is all written, 2
// for a refusal or a name not found (nothing is written on standard output
// then), 1 when standard output cannot be written.
[[nodiscard]] int answerCommandLine(const CommandLine& line);
