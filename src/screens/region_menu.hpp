#pragma once

#include <string_view>

class Console;
class RandomSource;
struct Region;

// Writes one menu choice as its key, " » " and its label.
void writeMenuChoice(Console& console, char key, std::string_view label);

// Shows a region's menu again and again and runs the sub-areas chosen on it.
// Returns once the exit screen is drawn.
void runRegionMenu(Console& console, RandomSource& random, const Region& region);
