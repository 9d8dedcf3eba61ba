#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "cli/sheets.hpp"

class Catalogue;
struct CommandLine;

// The seed the command line gives, or else one taken from the clock.
[[nodiscard]] std::uint64_t seedFor(const CommandLine& line);

// The tables a sheet is written from: the catalogue (the built-in one if
// none) and the files that made it, named on the sheet.
struct SheetTables {
    const Catalogue* catalogue = nullptr;
    std::span<const TablesSource> sources;
};

// Writes the sheet a roll or list command line asks for through out, from
// tables, a text sheet in the screens' colours where colours is set. When a
// name is not found it writes nothing and returns the reason, one line.
[[nodiscard]] std::string writeCommandSheet(const CommandLine& line, SheetTables tables, bool colours,
                                            const SheetOut& out);

// Answers a command line that asks for anything but the program on its
// screens: the help or the version on standard output, a refusal on
// standard error, or the sheet of roll or list on standard output, piece by
// piece as it is made. Returns the exit status: 0 once it is all written, 2
// for a refusal or a name not found (nothing is written on standard output
// then), 1 when standard output cannot be written.
[[nodiscard]] int answerCommandLine(const CommandLine& line);

// The answer that the rows of roll and list in the command table name: the
// command's sheet on standard output.
[[nodiscard]] int answerSheet(const CommandLine& line);
// check's answer: every fault of its files, or what they add and change.
[[nodiscard]] int answerCheck(const CommandLine& line);
// export's answer: the catalogue, or a region or sub-area of it, as a
// tables file.
[[nodiscard]] int answerExport(const CommandLine& line);
