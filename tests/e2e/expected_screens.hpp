#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/screen.hpp"

class Pane;
class TmuxSession;

// The screens the program should show, drawn by its own screen code into
// the screen model: the end-to-end tests check that the terminal shows
// exactly these, cell by cell and colour by colour.
Screen mainMenuScreen();
Screen regionMenuScreen(char regionKey);
Screen exitScreen();

// The screen the program waits on after the given keys, run from the start
// with its dice seeded as --seed gives them.
Screen seededScreenAfter(std::uint64_t seed, std::u32string_view keys);

// The first row of the screens after a sub-area is chosen (the no-encounter
// and encounter screens).
inline constexpr const char* kRerollBar = "Commands: 0 » EXiT     l » Reroll";
inline constexpr const char* kNoEncounterMessage = "No encounters any more at this moment";

// Whether a pane shows one of those screens, and the encounter screen: an
// entry's name in LightRed on row 3 rather than the no-encounter message.
bool isRerollScreen(const Pane& pane);
bool isEncounterScreen(const Pane& pane);

// From a region menu: chooses a sub-area and, when the check finds nothing,
// l for an encounter all the same; waits until the encounter screen is up
// (a fatal failure when it never is).
void openEncounterScreen(const TmuxSession& tmux, const std::string& subArea);
