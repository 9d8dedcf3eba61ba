/*
 * Resolves a named secondary roll to one encounter entry. Compile-time checks first prove that the
 * rows of each catalogue roll run from 1 to 100 without gaps or overlaps. At run time,
 * findSecondaryRoll matches a name exactly, giving nullptr when none fits, and pickEntry chooses
 * one entry from a roll.
 */
#include "encounter/secondary_roll.hpp"

#include "console/random_source.hpp"
#include "encounter/secondary_roll_catalogue.hpp"

namespace {

// Every secondary roll must pick exactly one row for each roll of 1 to 100.
consteval bool coversOneToHundredExactly(const SecondaryRoll& roll)
{
    int next = 1;
    for (const TableRow& row : roll.rows) {
        if (row.low != next || row.high < row.low) {
            return false;
        }
        next = row.high + 1;
    }
    return next == 101 && (roll.rollSize == 100 || (roll.rollSize == 0 && roll.rows.size() == 1));
}

consteval bool allCoverOneToHundred()
{
    for (const SecondaryRoll& roll : kSecondaryRollCatalogue) {
        if (!coversOneToHundredExactly(roll)) {
            return false;
        }
    }
    return true;
}
static_assert(allCoverOneToHundred());

}  // namespace

const EncounterEntry& pickEntry(const SecondaryRoll& roll, RandomSource& random)
{
    if (roll.rollSize == 0) {
        // The checks accept a rollSize of 0 only with a single row, so the result is fixed and no
        // random number is consumed.
        return *roll.rows[0].target.entry;
    }
    const int drawn = static_cast<int>(random.roll(static_cast<std::uint32_t>(roll.rollSize)));
    return *findRow({roll.rows.begin(), roll.rows.size()}, drawn)->target.entry;
}

const SecondaryRoll* findSecondaryRoll(std::string_view name)
{
    for (const SecondaryRoll& roll : kSecondaryRollCatalogue) {
        if (roll.name == name) {
            return &roll;
        }
    }
    return nullptr;
}
