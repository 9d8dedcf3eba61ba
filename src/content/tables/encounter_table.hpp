#pragma once

#include <optional>
#include <span>

struct EncounterEntry;
struct SecondaryRoll;

// What a table row names: one entry, or a secondary roll that picks one.
struct RowTarget {
    const EncounterEntry* entry = nullptr;
    const SecondaryRoll* secondaryRoll = nullptr;
};

// An inclusive range of rolls and what it names.
struct TableRow {
    int low = 0;
    int high = 0;
    RowTarget target{};

    [[nodiscard]] constexpr bool holds(int roll) const { return low <= roll && roll <= high; }
};

// A sub-area's percentile table. Rolls run from 1 to rollSize; a value that
// no row holds is a gap and shows nothing.
struct EncounterTable {
    int rollSize = 100;
    std::span<const TableRow> rows;
};

// The first row that holds the roll, or nullptr for a gap.
[[nodiscard]] constexpr const TableRow* findRow(std::span<const TableRow> rows, int roll)
{
    for (const TableRow& row : rows) {
        if (row.holds(roll)) {
            return &row;
        }
    }
    return nullptr;
}
