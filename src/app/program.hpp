#pragma once

class Console;
class RandomSource;

// Start-up and the main menu. Returns the exit status once the program has
// ended through the exit screen.
int runProgram(Console& console, RandomSource& random);
