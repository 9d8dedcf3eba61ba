#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "cli/sheets.hpp"

class Catalogue;
struct CommandLine;

// The catalogue a command line runs over: the built-in one, or the one its
// tables files make (--tables, or check's files), over the built-in content
// or, with --no-built-in, alone. The files are read and loaded once, here;
// every fault in them is told on standard error, one line each, and the
// catalogue is then none.
class RunCatalogue {
public:
    explicit RunCatalogue(const CommandLine& line);
    RunCatalogue(const RunCatalogue&) = delete;
    RunCatalogue& operator=(const RunCatalogue&) = delete;
    ~RunCatalogue();

    // nullptr when a file could not be read or had faults (told already).
    [[nodiscard]] const Catalogue* catalogue() const { return chosen_; }
    // Each file read, with a digest of its content, in the order given.
    [[nodiscard]] std::span<const TablesSource> sources() const { return sources_; }
    // What the files add and change, a line each.
    [[nodiscard]] const std::vector<std::string>& changes() const { return changes_; }

private:
    std::unique_ptr<Catalogue> loaded_;
    const Catalogue* chosen_ = nullptr;
    std::vector<TablesSource> sources_;
    std::vector<std::string> changes_;
};

// The status a refused catalogue ends the program with.
inline constexpr int kTablesRefused = 2;
