#pragma once

class Console;
class RandomSource;

// Shows the main menu again and again; returns once the exit screen is drawn.
void runMainMenu(Console& console, RandomSource& random);
