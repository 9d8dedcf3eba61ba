#pragma once

#include <span>
#include <string>
#include <string_view>

// What the command line asks for. With no argument the program runs; the
// usual options answer and end it without touching the terminal.
struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };

    Action action = Action::Run;
    std::string_view notUnderstood;  // the first argument not understood (Refuse)
};

// Reads the arguments after the program's name. -h and -V are the short
// forms of --help and --version; any argument not understood refuses the
// whole line, and otherwise help goes before the version.
[[nodiscard]] CommandLine parseCommandLine(std::span<const char* const> arguments);

// The texts the options print, each ending in a newline: the usage (what the
// program does, its keys, where the manual is) and the name and version on
// standard output, the refusal on standard error.
[[nodiscard]] std::string usageText();
[[nodiscard]] std::string versionText();
[[nodiscard]] std::string refusalText(std::string_view notUnderstood);
