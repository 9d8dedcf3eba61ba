#pragma once

class Console;

// Draws the exit screen. Nothing more is drawn or read after it.
void showExitScreen(Console& console);
