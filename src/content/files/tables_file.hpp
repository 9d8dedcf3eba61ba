#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue/catalogue.hpp"
#include "content/files/toml_subset.hpp"

// The loader of a referee's tables files: each file's text, read by whoever
// opened it (the loader opens and writes nothing), laid over the built-in
// content or over nothing, in the order given (later over earlier), and the
// whole checked by the one checker of content.

struct TablesFile {
    std::string name;  // as the referee typed it, for messages
    std::string_view text;
};

struct TablesFault {
    std::string file;
    TextPosition at;
    std::string message;  // what is wrong; how to mend it
};

// FILE:LINE:COLUMN: error: what is wrong; how to mend it
[[nodiscard]] std::string describeFault(const TablesFault& fault);

enum class TablesBase : unsigned char { BuiltIn, Nothing };

struct LoadedTables {
    std::optional<Catalogue> catalogue;  // when no file has a fault
    std::vector<TablesFault> faults;     // every fault of every file, in file order
    std::vector<std::string> changes;    // what the files add and change, a line each
};

[[nodiscard]] LoadedTables loadTables(std::span<const TablesFile> files, TablesBase base);
