#pragma once

#include "console/display.hpp"

class Console;
class RandomSource;
struct EncounterEntry;
struct SubArea;

// Runs a sub-area's encounter flow: the check, then the no-encounter screen
// or the encounter screen, and l to roll again. Returns when the user leaves.
void runSubArea(Console& console, RandomSource& random, const SubArea& subArea);

// Draws the no-encounter screen, sounds the warning tone and reads one key.
Key showNoEncounterScreen(Console& console, const SubArea& subArea);

// Rolls the sub-area's table, draws what it names and reads one key.
Key showEncounterScreen(Console& console, RandomSource& random, const SubArea& subArea);

// The parts of those screens, for the interactive flow above and for the
// stretches rolled from the command line alike.

// Rolls the d100 check against the sub-area's chance: true for an encounter.
[[nodiscard]] bool checkForEncounter(RandomSource& random, const SubArea& subArea);

// Draws the no-encounter screen, sounding the warning tone on the way.
void drawNoEncounterScreen(Console& console, const SubArea& subArea);

// Rolls the sub-area's table and draws the encounter screen with what it
// names; returns that entry, or nullptr for a roll in a gap between rows.
const EncounterEntry* drawEncounterScreen(Console& console, RandomSource& random, const SubArea& subArea);
