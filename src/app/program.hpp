#pragma once

class Console;
class RandomSource;

// Start-up and the main menu. Returns the exit status once the program has
// ended through the exit screen.
int runProgram(Console& console, RandomSource& random);

// Shows the main menu again and again; returns once the exit screen is drawn.
void runMainMenu(Console& console, RandomSource& random);

// Draws the exit screen. Nothing more is drawn or read after it.
void showExitScreen(Console& console);
