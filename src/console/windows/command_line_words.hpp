#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words of a command line as Windows hands it over (GetCommandLineW),
// split as the C runtime splits it for main: words apart at spaces and tabs,
// a double quote starting or ending a quoted part (inside which spaces
// belong to the word, and "" is one quote), 2n backslashes before a quote
// giving n backslashes, 2n + 1 giving n and the quote itself, and other
// backslashes standing as they are. The program's name, the first word,
// ends at its closing quote or the first blank, backslashes and all.
[[nodiscard]] std::vector<std::wstring> commandLineWords(std::wstring_view line);
