#pragma once

#include "console/screen.hpp"

// The screens the program should show, drawn by its own screen code into
// the screen model: the end-to-end tests check that the terminal shows
// exactly these, cell by cell and colour by colour.
Screen mainMenuScreen();
Screen regionMenuScreen(char regionKey);
Screen exitScreen();

// The first row of the screens after a sub-area is chosen (the no-encounter
// and encounter screens).
inline constexpr const char* kRerollBar = "Commands: 0 » EXiT     l » Reroll";
