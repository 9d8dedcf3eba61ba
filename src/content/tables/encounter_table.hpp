#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

struct EncounterEntry;
struct SecondaryRoll;

// What a table row names: one entry, a secondary roll that picks one, or
// nothing at all (a range of rolls that shows nothing).
struct RowTarget {
    const EncounterEntry* entry = nullptr;
    const SecondaryRoll* secondaryRoll = nullptr;

    [[nodiscard]] constexpr bool namesNothing() const { return entry == nullptr && secondaryRoll == nullptr; }
};

// What sets a row apart from the rows that simply follow one another up the
// roll. A table's check refuses a row that is like this without the mark, and
// a mark on a row that is not like this.
enum class RowMark : std::uint8_t {
    None,
    AboveRoll,    // reaches above the table's roll: what lies there never comes up
    Shadowed,     // lies inside earlier rows, which take all its rolls
    HoldsNoRoll,  // its range is empty (high below low)
};

// An inclusive range of rolls and what it names.
struct TableRow {
    int low = 0;
    int high = 0;
    RowTarget target{};
    RowMark mark = RowMark::None;

    [[nodiscard]] constexpr bool holds(int roll) const { return low <= roll && roll <= high; }
};

// A range of rolls that shows nothing.
constexpr TableRow nothing(int low, int high, RowMark mark = RowMark::None)
{
    return {.low = low, .high = high, .mark = mark};
}

// What is wrong with a table's rows, if anything.
enum class TableFault : std::uint8_t {
    None,
    NoRows,
    RowsDoNotAscend,
    RowsOverlap,
    RollsHeldByNoRow,      // a gap not written as nothing(...)
    RowAboveRollUnmarked,  // reaches above the roll without RowMark::AboveRoll
    RowHoldingNoRollUnmarked,
    MarkUntrue,  // a mark on a row that is not like that
};

// Checks rows against a roll of 1 to rollSize: apart from marked rows, they
// follow one another from 1 without a gap or an overlap and cover the roll.
struct TableFaultAt {
    TableFault fault = TableFault::None;
    std::size_t row = 0;  // the row at fault (past the last for rolls left at the end)
};

constexpr TableFaultAt findTableFaultAt(std::span<const TableRow> rows, int rollSize)
{
    if (rows.empty() || rollSize < 1) {
        return {TableFault::NoRows};
    }
    int next = 1;  // the lowest roll no row holds yet
    int previousLow = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TableRow& row = rows[i];
        if (row.mark == RowMark::HoldsNoRoll) {
            if (row.high >= row.low) {
                return {TableFault::MarkUntrue, i};
            }
            continue;
        }
        if (row.high < row.low) {
            return {TableFault::RowHoldingNoRollUnmarked, i};
        }
        if (row.low < previousLow) {
            return {TableFault::RowsDoNotAscend, i};
        }
        previousLow = row.low;
        if (row.mark == RowMark::Shadowed) {
            if (row.high >= next) {
                return {TableFault::MarkUntrue, i};
            }
            continue;
        }
        if (row.low < next) {
            return {TableFault::RowsOverlap, i};
        }
        if (row.low > next) {
            return {TableFault::RollsHeldByNoRow, i};
        }
        next = row.high + 1;
        const bool above = row.high > rollSize;
        if (above && row.mark != RowMark::AboveRoll) {
            return {TableFault::RowAboveRollUnmarked, i};
        }
        if (!above && row.mark == RowMark::AboveRoll) {
            return {TableFault::MarkUntrue, i};
        }
    }
    return next <= rollSize ? TableFaultAt{TableFault::RollsHeldByNoRow, rows.size()} : TableFaultAt{};
}

constexpr TableFault findTableFault(std::span<const TableRow> rows, int rollSize)
{
    return findTableFaultAt(rows, rollSize).fault;
}

// Not constexpr: reaching one of these while compiling is the error, and the
// compiler's message names it.
void tableHasNoRows();
void tableRowsDoNotAscend();
void tableRowsOverlap();
void tableLeavesRollsToNoRowWithoutNothing();
void tableRowReachesAboveTheRollWithoutAboveRollMark();
void tableRowHoldsNoRollWithoutHoldsNoRollMark();
void tableRowMarkIsUntrue();

// A sub-area's percentile table. Rolls run from 1 to rollSize. Written in
// constant content only, where the rows are checked while compiling: a table
// whose rows do not pass findTableFault does not build.
struct EncounterTable {
    int rollSize = 100;
    std::span<const TableRow> rows;

    constexpr EncounterTable() = default;
    consteval EncounterTable(std::span<const TableRow> tableRows, int roll = 100)
        : rollSize(roll), rows(tableRows)
    {
        switch (findTableFault(rows, rollSize)) {
        case TableFault::None:
            break;
        case TableFault::NoRows:
            tableHasNoRows();
            break;
        case TableFault::RowsDoNotAscend:
            tableRowsDoNotAscend();
            break;
        case TableFault::RowsOverlap:
            tableRowsOverlap();
            break;
        case TableFault::RollsHeldByNoRow:
            tableLeavesRollsToNoRowWithoutNothing();
            break;
        case TableFault::RowAboveRollUnmarked:
            tableRowReachesAboveTheRollWithoutAboveRollMark();
            break;
        case TableFault::RowHoldingNoRollUnmarked:
            tableRowHoldsNoRollWithoutHoldsNoRollMark();
            break;
        case TableFault::MarkUntrue:
            tableRowMarkIsUntrue();
            break;
        }
    }
};

// The row a roll comes up on, or nullptr for a roll that shows nothing.
[[nodiscard]] constexpr const TableRow* findRow(std::span<const TableRow> rows, int roll)
{
    for (const TableRow& row : rows) {
        if (row.holds(roll)) {
            return row.target.namesNothing() ? nullptr : &row;
        }
    }
    return nullptr;
}
