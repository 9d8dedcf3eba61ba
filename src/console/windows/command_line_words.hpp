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
//
// The split is our own rather than the C runtime's (__wgetmainargs, or wmain)
// because what the runtime does is not settled: the runtime this build links
// is the system's msvcrt.dll, whose splitting is documented nowhere, and the
// documented rules, those of each compiler's own runtime, changed on the
// points that matter here. The older pages state neither the program name's
// rule nor what "" inside quotes gives; the current one says the pair is one
// quote, while its own example of it (a"b"" c d) has read as one word and, since
// a correction, as three. Here the rules stand written out, the same on every
// Windows, and tested case by case.
[[nodiscard]] std::vector<std::wstring> commandLineWords(std::wstring_view line);
