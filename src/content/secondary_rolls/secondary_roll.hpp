#pragma once

#include <string_view>

#include "content/fixed_list.hpp"
#include "content/tables/encounter_table.hpp"

// One table row shared between a few entries of a kind, split by a roll of
// its own. rollSize 0 means a single row and no roll at all.
struct SecondaryRoll {
    std::string_view name;  // the member keys joined by " / "
    int rollSize = 100;
    FixedList<TableRow, 7> rows;
};
