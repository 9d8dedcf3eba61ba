#pragma once

class Catalogue;
class Console;
class RandomSource;
struct Region;

// Shows a region's menu again and again and runs the sub-areas chosen on it.
// Returns once the exit screen is drawn.
// A link opens a region of the catalogue given, or of the built-in one.
void runRegionMenu(Console& console, RandomSource& random, const Region& region);
void runRegionMenu(Console& console, RandomSource& random, const Region& region, const Catalogue& catalogue);
