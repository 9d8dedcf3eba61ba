#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/platform.hpp"

// For the platforms' parts: what more than one of them gives the program
// alike (console/platform.hpp), in standard C++ alone, for each part to call
// from its own definitions.

// The arguments after the program's name as they stand, for a system that
// hands them over as bytes in UTF-8 (POSIX, the page).
[[nodiscard]] std::vector<std::string> argumentsAsBytes(int argc, char** argv);

// UTF-8 text written as its bytes through the C runtime, which the caller
// flushes. False when it cannot be written.
[[nodiscard]] bool writeBytes(TextStream stream, std::string_view utf8);

// The file of that name opened for reading through the C runtime, for a
// system that takes names as bytes.
[[nodiscard]] std::FILE* openBytesNamed(const std::string& name);

// A seed from the wall clock and the monotonic clock, so that two runs
// differ, for a system that has nothing better to hand.
[[nodiscard]] std::uint64_t seedFromClocks();
