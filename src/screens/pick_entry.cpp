#include "screens/pick_entry.hpp"

#include "console/random_source.hpp"
#include "content/secondary_rolls/secondary_roll.hpp"

// A secondary roll's rows each name an entry and cover the roll, both
// checked while compiling: the row the roll comes up on has its entry.
const EncounterEntry& pickEntry(const SecondaryRoll& roll, RandomSource& random)
{
    if (roll.rollSize == 0) {
        return *roll.rows[0].target.entry;
    }
    const int drawn = static_cast<int>(random.roll(static_cast<std::uint32_t>(roll.rollSize)));
    return *findRow({roll.rows.begin(), roll.rows.size()}, drawn)->target.entry;
}
