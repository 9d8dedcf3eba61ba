#pragma once

class Console;
class RandomSource;
struct EncounterEntry;

// Draws an entry at the cursor in the colours in force: its title line with a
// freshly drawn number appearing, the empty row, then its body lines.
void showEntry(Console& console, RandomSource& random, const EncounterEntry& entry);
