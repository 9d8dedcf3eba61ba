#pragma once

class Catalogue;
class Console;
class RandomSource;

// Start-up and the main menu. Returns the exit status once the program has
// ended through the exit screen.
int runProgram(Console& console, RandomSource& random);
int runProgram(Console& console, RandomSource& random, const Catalogue& catalogue);

// The program on the platform's display: opens it and runs the program.
// Whatever stops the program (the keys run out, the output closes, the
// display cannot be opened) leaves the cursor below the screen and is told
// on standard error; the status is then 1.
int runOnDisplay(RandomSource& random, const Catalogue& catalogue);
