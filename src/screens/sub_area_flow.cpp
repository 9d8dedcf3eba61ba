#include "screens/sub_area_flow.hpp"

#include "console/console.hpp"
#include "console/random_source.hpp"
#include "content/regions/region.hpp"
#include "content/secondary_rolls/secondary_roll.hpp"
#include "content/tables/encounter_table.hpp"
#include "screens/command_bar.hpp"
#include "screens/pick_entry.hpp"
#include "screens/show_entry.hpp"

namespace {

// Only the small letter rolls again; any other key, a capital L included, leaves the sub-area.
constexpr Key kRerollKey = U'l';
constexpr int kToneHertz = 420;
constexpr int kToneMilliseconds = 190;

void drawNoEncounterScreen(Console& console, const SubArea& subArea)
{
    showRerollBar(console);
    // Replaces the light red that the reroll bar leaves in force.
    console.setForeground(Colour::Yellow);
    console.writeText(subArea.banner);
    console.endLine();
    console.playTone(kToneHertz, kToneMilliseconds);
    console.setForeground(Colour::Blue);
    console.endLine();
    console.writeText("No encounters any more at this moment");
    console.endLine();
}

// Rolls the sub-area's table and draws the encounter screen with what it
// names, noting the draws; no entry for a roll in a gap between rows.
void drawEncounterScreen(Console& console, RandomSource& random, const SubArea& subArea, StretchShown& shown)
{
    const EncounterTable& table = subArea.table;
    const std::uint32_t roll = random.roll(static_cast<std::uint32_t>(table.rollSize));
    shown.rolls.table = roll;
    showRerollBar(console);
    const TableRow* row = findRow(table.rows, static_cast<int>(roll));
    if (row == nullptr) {
        return;
    }
    const RowTarget& target = row->target;
    const EncounterEntry* entry = target.entry;
    if (target.secondaryRoll != nullptr) {
        const PickedEntry picked = pickEntryDrawn(*target.secondaryRoll, random);
        entry = &picked.entry;
        shown.rolls.secondary = picked.drawn;
    }
    shown.rolls.number = showEntry(console, random, *entry);
    shown.entry = entry;
}

}  // namespace

void runSubArea(Console& console, RandomSource& random, const SubArea& subArea)
{
    StretchStart start = StretchStart::Check;
    for (;;) {
        const StretchShown shown = drawStretch(console, random, subArea, start);
        if (console.readKey() != kRerollKey) {
            return;
        }
        start = startAfterReroll(subArea, shown);
    }
}

StretchShown drawStretch(Console& console, RandomSource& random, const SubArea& subArea, StretchStart start)
{
    StretchShown shown;
    shown.encounter = start == StretchStart::Table;
    if (start == StretchStart::Check) {
        const std::uint32_t check = random.roll(100);
        shown.rolls.check = check;
        shown.encounter = static_cast<int>(check) <= subArea.encounterChance;
    }
    if (shown.encounter) {
        drawEncounterScreen(console, random, subArea, shown);
    } else {
        drawNoEncounterScreen(console, subArea);
    }
    return shown;
}

StretchStart startAfterReroll(const SubArea& subArea, const StretchShown& shown)
{
    return !shown.encounter || subArea.rerollSkipsCheck ? StretchStart::Table : StretchStart::Check;
}

Key showNoEncounterScreen(Console& console, const SubArea& subArea)
{
    drawNoEncounterScreen(console, subArea);
    return console.readKey();
}

Key showEncounterScreen(Console& console, RandomSource& random, const SubArea& subArea)
{
    StretchShown shown;
    drawEncounterScreen(console, random, subArea, shown);
    return console.readKey();
}
