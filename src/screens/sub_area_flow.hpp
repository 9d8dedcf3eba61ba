#pragma once

#include "console/display.hpp"

class Console;
class RandomSource;
struct SubArea;

// Runs a sub-area's encounter flow: the check, then the no-encounter screen
// or the encounter screen, and l to roll again. Returns when the user leaves.
void runSubArea(Console& console, RandomSource& random, const SubArea& subArea);

// Draws the no-encounter screen, sounds the warning tone and reads one key.
Key showNoEncounterScreen(Console& console, const SubArea& subArea);

// Rolls the sub-area's table, draws what it names and reads one key.
Key showEncounterScreen(Console& console, RandomSource& random, const SubArea& subArea);
