#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the command line asks for. With no argument the program runs; the
// usual options answer and end it without touching the terminal; roll and
// list print a sheet and end.
struct CommandLine {
    enum class Action { Run, Help, Version, Refuse, Roll, List };

    Action action = Action::Run;
    std::string refusal;                     // Refuse: why, one line without the program's name
    std::optional<std::uint64_t> seed;       // Run, Roll: --seed
    std::optional<std::string_view> region;  // Roll, List
    std::string_view subArea;                // Roll
    long stretches = 1;                      // Roll
    bool json = false;                       // Roll, List
};

inline constexpr long kMostStretches = 1'000'000;

// Reads the arguments after the program's name: the one place they are read.
// -h and -V are the short forms of --help and --version; an option's value
// follows it or an equals sign (--seed 42, --seed=42). Any argument not
// understood refuses the whole line, the first one saying why; otherwise
// help goes before the version and before roll or list.
[[nodiscard]] CommandLine parseCommandLine(std::span<const char* const> arguments);

// The texts the options print, each ending in a newline: the usage (what the
// program does, its keys, its command lines, where the manual is) and the
// name and version on standard output, a refusal on standard error.
[[nodiscard]] std::string usageText();
[[nodiscard]] std::string versionText();
[[nodiscard]] std::string refusalText(std::string_view refusal);
