#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every message the program writes about its arguments: each is one line,
// "encounters: what is wrong", and any argument it echoes is shown quoted
// and escaped, so that nothing typed can reach the terminal as a control
// byte or break the line in two.

// The longest echo of an argument, in characters as shown: a longer one is
// cut there and marked.
inline constexpr std::size_t kMostEchoed = 60;

// An argument as a message shows it: in single quotes, every control
// character (C0, DEL and C1) and every byte that is not part of well-formed
// UTF-8 escaped (\n, \t, \x1b, \xff, \u009b) and a backslash doubled; cut
// after kMostEchoed characters with "..." after the closing quote.
[[nodiscard]] std::string quotedArgument(std::string_view argument);

// Text as quotedArgument shows it, without the quotes and never cut: a file's
// name where a message or a sheet names it.
[[nodiscard]] std::string escapedText(std::string_view text);

// "key (name)", as a message names a region or a line of a menu.
[[nodiscard]] std::string keyed(char key, std::string_view name);

// The whole line for standard error: "encounters: " and the text and a
// newline.
[[nodiscard]] std::string messageLine(std::string_view text);

// The hints that end a refusal.
inline constexpr std::string_view kTryHelp = "try 'encounters --help'";
inline constexpr std::string_view kTryList = "try 'encounters list'";

// Tells why the program cannot go on, on standard error, as one message
// line; returns the exit status 1.
int reportFailure(std::string_view why);

// Tells what is wrong with the arguments, on standard error, as one message
// line; returns the exit status 2.
int reportRefusal(std::string_view why);
