#pragma once

#include <string_view>

class Console;

// The menu bar: clears the screen, draws the bar on row 1 and leaves the
// cursor on row 2 in yellow on black.
void showMenuBar(Console& console);

// The reroll bar: clears the screen, draws the bar on row 1, leaves row 2
// empty and the cursor on row 3 in light red on black.
void showRerollBar(Console& console);

// Writes one menu choice as its key, " » " and its label, as the main menu
// and the region menus list their choices under the menu bar.
void writeMenuChoice(Console& console, char key, std::string_view label);
