#include "screens/pick_entry.hpp"

#include "console/random_source.hpp"
#include "content/secondary_rolls/secondary_roll.hpp"

// A secondary roll's rows each name an entry and cover the roll, both
// checked while compiling: the row the roll comes up on has its entry.
PickedEntry pickEntryDrawn(const SecondaryRoll& roll, RandomSource& random)
{
    if (roll.rollSize == 0) {
        return {*roll.rows[0].target.entry, std::nullopt};
    }
    const std::uint32_t drawn = random.roll(static_cast<std::uint32_t>(roll.rollSize));
    return {*findRow({roll.rows.begin(), roll.rows.size()}, static_cast<int>(drawn))->target.entry, drawn};
}

const EncounterEntry& pickEntry(const SecondaryRoll& roll, RandomSource& random)
{
    return pickEntryDrawn(roll, random).entry;
}
