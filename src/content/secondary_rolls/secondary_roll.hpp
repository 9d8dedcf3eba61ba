#pragma once

#include <initializer_list>
#include <string_view>

#include "content/entries/encounter_entry.hpp"
#include "content/fixed_list.hpp"
#include "content/tables/encounter_table.hpp"

// Not constexpr: reaching it while compiling is the error, and the
// compiler's message names it.
void secondaryRollRowNamesNoEntry();

// A secondary roll's rows, each of which names an entry: a row that names
// nothing or another secondary roll does not build, so whatever row the roll
// comes up on has its entry.
class SecondaryRollRows : public FixedList<TableRow, 7> {
public:
    constexpr SecondaryRollRows() = default;
    consteval SecondaryRollRows(std::initializer_list<TableRow> rows) : FixedList(rows)
    {
        for (const TableRow& row : *this) {
            // Each row's entry is read: for a row that names none the read
            // goes through a null pointer, which is no constant expression
            // (a comparison with nullptr is not used, as GCC cannot decide
            // it while compiling under -fsanitize=null).
            if (row.target.entry->key.empty()) {
                secondaryRollRowNamesNoEntry();
            }
        }
    }
};

// One table row shared between a few entries of a kind, split by a roll of
// its own. rollSize 0 means a single row and no roll at all.
struct SecondaryRoll {
    std::string_view name;  // the member keys joined by " / "
    int rollSize = 100;
    SecondaryRollRows rows;
};
