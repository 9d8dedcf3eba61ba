/*
 * Runs the encounter flow of a sub-area as a small state machine and supplies the steps it is made
 * of. The draw functions produce a screen without waiting; the show functions add the key that
 * decides the next state. Random draws are made in a fixed order, the check, the table, a
 * secondary roll and then the entry's number, so changing that order changes what a seed gives.
 */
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

enum class FlowState { Check, NoEncounter, Encounter };

}  // namespace

void runSubArea(Console& console, RandomSource& random, const SubArea& subArea)
{
    FlowState state = FlowState::Check;
    for (;;) {
        switch (state) {
        case FlowState::Check:
            state = checkForEncounter(random, subArea) ? FlowState::Encounter : FlowState::NoEncounter;
            break;
        case FlowState::NoEncounter:
            if (showNoEncounterScreen(console, subArea) != kRerollKey) {
                return;
            }
            // Rolling again from here goes straight to the table, without another check, so l
            // after a missed check always leads to the encounter screen.
            state = FlowState::Encounter;
            break;
        case FlowState::Encounter:
            if (showEncounterScreen(console, random, subArea) != kRerollKey) {
                return;
            }
            state = subArea.rerollSkipsCheck ? FlowState::Encounter : FlowState::Check;
            break;
        }
    }
}

// A chance of 15 hits on rolls 1 to 15 of the d100; 0 never hits and 100 always does.
bool checkForEncounter(RandomSource& random, const SubArea& subArea)
{
    return static_cast<int>(random.roll(100)) <= subArea.encounterChance;
}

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

const EncounterEntry* drawEncounterScreen(Console& console, RandomSource& random, const SubArea& subArea)
{
    const EncounterTable& table = subArea.table;
    const int roll = static_cast<int>(random.roll(static_cast<std::uint32_t>(table.rollSize)));
    showRerollBar(console);
    const TableRow* row = findRow(table.rows, roll);
    // A roll in a gap leaves the screen with nothing but its bar; the user can still press a key.
    if (row == nullptr) {
        return nullptr;
    }
    const RowTarget& target = row->target;
    // A secondary roll takes precedence; the row's own entry is read only when there is none, so
    // such a row must have one.
    const EncounterEntry& entry =
        target.secondaryRoll != nullptr ? pickEntry(*target.secondaryRoll, random) : *target.entry;
    showEntry(console, random, entry);
    return &entry;
}

Key showNoEncounterScreen(Console& console, const SubArea& subArea)
{
    drawNoEncounterScreen(console, subArea);
    return console.readKey();
}

Key showEncounterScreen(Console& console, RandomSource& random, const SubArea& subArea)
{
    // The returned entry matters only to rolled sheets; here the key alone steers the flow.
    drawEncounterScreen(console, random, subArea);
    return console.readKey();
}
