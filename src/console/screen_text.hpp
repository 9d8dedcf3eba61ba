#pragma once

#include <string>
#include <vector>

#include "console/screen.hpp"

// A screen's rows from firstRow down as lines of text: each row without its
// trailing blanks, and the blank rows at the bottom left out. With colours,
// each run of cells in colours other than the run before it starts with an
// SGR sequence that resets and sets both colours, and a row that set any ends
// with a reset, so that every line stands on its own.
[[nodiscard]] std::vector<std::string> screenLines(const Screen& screen, int firstRow, bool colours);
