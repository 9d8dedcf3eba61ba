#pragma once

class Catalogue;
class Console;
class RandomSource;

// Shows the main menu again and again; returns once the exit screen is drawn.
// Over the catalogue given, or the built-in one.
void runMainMenu(Console& console, RandomSource& random);
void runMainMenu(Console& console, RandomSource& random, const Catalogue& catalogue);
