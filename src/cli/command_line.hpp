#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/sheets.hpp"

struct CommandSpec;

// What the command line asks for. With no argument the program runs; the
// usual options answer and end it without touching the terminal; roll and
// list print a sheet and end.
struct CommandLine {
    enum class Action { Run, Help, Version, Refuse, Roll, List, Check, Export };

    Action action = Action::Run;
    std::string refusal;                      // Refuse: why, one line without the program's name
    std::optional<std::uint64_t> seed;        // Run, Roll: --seed
    std::vector<LegRequest> legs;             // Roll: each leg's names and stretches
    std::optional<long> stretches;            // Roll: --stretches, for the legs that name no number
    std::optional<std::string_view> region;   // List, Export
    std::optional<std::string_view> subArea;  // List: the chances of each entry; Export: that sub-area alone
    SheetFormat format = SheetFormat::Text;   // Roll, List: --format, --json
    bool formatGiven = false;
    bool everyStretchAnEncounter = false;  // Roll: --encounter
    const CommandSpec* command = nullptr;  // the command read, once the line is read (Run, Roll, List)
    std::vector<std::string_view>
        tables;              // Run, Roll, List, Export: --tables, each over those before; Check: FILE...
    bool noBuiltIn = false;  // --no-built-in: the files are the whole catalogue
};

inline constexpr long kMostStretches = 1'000'000;

// The commands and options, one row each: what the parser reads and what
// the usage says come from these tables alone.

// Where an option belongs: the program run alone, or a command (bits).
enum CommandBit : unsigned { kAlone = 1U, kRoll = 2U, kList = 4U, kCheck = 8U, kExport = 16U };

struct OptionSpec {
    std::string_view name;       // "--seed"
    char shortName = 0;          // 'h' for -h; 0 for none
    std::string_view valueName;  // "S" for an option that takes a value; "" for a flag
    unsigned commands = 0;       // CommandBits where it may be given
    std::string_view help;       // the usage's lines for it, "\n" between them
    // Takes the option's value (empty for a flag) into the line; returns why
    // not, or "" once taken. Given each option once: a second is refused
    // before it is called.
    std::string (*take)(CommandLine& line, std::string_view value) = nullptr;
    bool answers = false;  // --help and --version: anywhere, it wins over everything else
    bool repeats = false;  // may be given more than once (--tables), each taken in turn
};

struct CommandSpec {
    std::string_view name;  // the first word; "" for the program run alone
    unsigned bit = 0;       // its CommandBit
    CommandLine::Action action = CommandLine::Action::Run;
    std::string_view synopsis;  // the usage line's words after the name, before the options
    // Takes the words after the command's name, none of them an option;
    // returns why not, or "".
    std::string (*take)(CommandLine& line, std::span<const std::string_view> words) = nullptr;
    // Answers the line read (cli/answer.hpp): prints what the command
    // prints and returns the exit status. nullptr for the program run
    // alone, which runs on its screens.
    int (*answer)(const CommandLine& line) = nullptr;
};

[[nodiscard]] std::span<const OptionSpec> commandLineOptions();
[[nodiscard]] std::span<const CommandSpec> commandLineCommands();

// Reads the arguments after the program's name, by GNU conventions: -h and
// -V are the short forms of --help and --version, and either one anywhere
// before "--" answers whatever else is given (help before the version);
// options go before or after the command and its words alike; an option's
// value follows it or an equals sign (--seed 42, --seed=42); "--" ends the
// options. Any argument not understood refuses the whole line, the first
// one saying why.
[[nodiscard]] CommandLine parseCommandLine(std::span<const char* const> arguments);

// The texts the options print, each ending in a newline: the usage (what the
// program does, its keys, its command lines, where the manual is) and the
// name and version on standard output.
[[nodiscard]] std::string usageText();
[[nodiscard]] std::string versionText();
