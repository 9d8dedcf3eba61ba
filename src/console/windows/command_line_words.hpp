#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words of a command line as Windows hands it over (GetCommandLineW),
// split by the rules documented for the C runtime's main: words apart at spaces and tabs,
// a double quote starting or ending a quoted part (inside which spaces
// belong to the word, and "" is one quote), 2n backslashes before a quote
// giving n backslashes, 2n + 1 giving n and the quote itself, and other
// backslashes standing as they are. The program's name, the first word,
// ends at its closing quote or the first blank, backslashes and all.
//
// The split is our own rather than the C runtime's (__wgetmainargs, or wmain
// with -municode) because what that runtime does is not settled. The one
// this build links is the system's msvcrt.dll, none of the runtimes that the
// documented rules are given for (those are each compiler's own), and the
// documented rules changed on the points that matter here: the older pages
// say nothing of the program's name or of "" inside quotes; the current one
// says "" inside quotes is one quote, while its own example of it, a"b"" c d,
// read as one word and, since a correction, reads as three. Running the
// runtime under Wine shows only what Wine does. Here the rules stand written
// out, the same on every Windows, and tested case by case.
[[nodiscard]] std::vector<std::wstring> commandLineWords(std::wstring_view line);
