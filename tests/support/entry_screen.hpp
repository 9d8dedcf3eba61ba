#pragma once

#include "console/console.hpp"
#include "screens/command_bar.hpp"
#include "screens/show_entry.hpp"
#include "support/scripted.hpp"

// An entry as the encounter screen shows it: under the reroll bar and its
// empty row, drawing its number appearing from random.
inline Screen entryOnEncounterScreen(const EncounterEntry& entry, RandomSource& random)
{
    ScriptedDisplay display;
    Console console(display);
    showRerollBar(console);
    showEntry(console, random, entry);
    return console.screen();
}
