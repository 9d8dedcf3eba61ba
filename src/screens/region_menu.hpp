#pragma once

class Console;
class RandomSource;
struct Region;

// Shows a region's menu again and again and runs the sub-areas chosen on it.
// Returns once the exit screen is drawn.
void runRegionMenu(Console& console, RandomSource& random, const Region& region);
