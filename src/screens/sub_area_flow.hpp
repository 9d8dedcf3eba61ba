#pragma once

#include <cstdint>
#include <optional>

#include "console/display.hpp"

class Console;
class RandomSource;
struct EncounterEntry;
struct SubArea;

// Runs a sub-area's encounter flow: the check, then the no-encounter screen
// or the encounter screen, and l to roll again. Returns when the user leaves.
void runSubArea(Console& console, RandomSource& random, const SubArea& subArea);

// Draws the no-encounter screen, sounds the warning tone and reads one key.
Key showNoEncounterScreen(Console& console, const SubArea& subArea);

// Rolls the sub-area's table, draws what it names and reads one key.
Key showEncounterScreen(Console& console, RandomSource& random, const SubArea& subArea);

// The stretch stepper: one stretch of travel through a sub-area, drawn by the
// screens' own procedures, for the interactive flow above and for the
// stretches rolled from the command line alike.

// How a stretch starts: with the d100 check, or with the table rolled at once
// (l on the no-encounter screen, or at the Waterhole after an encounter).
enum class StretchStart : std::uint8_t { Check, Table };

// The draws a stretch made, each as it came up; none where it was not drawn.
struct StretchRolls {
    std::optional<std::uint32_t> check;      // the check's 1 to 100
    std::optional<std::uint32_t> table;      // the table's roll
    std::optional<std::uint32_t> secondary;  // the secondary roll's, where the row names one with a roll
    std::optional<std::uint32_t> number;     // the number appearing, where the entry shows one
};

// What one stretch showed.
struct StretchShown {
    bool encounter = false;                 // the encounter screen was drawn
    const EncounterEntry* entry = nullptr;  // the entry shown; nullptr on the no-encounter screen or in a gap
    StretchRolls rolls;
};

// Draws one stretch from a cleared screen: the check (unless it starts with
// the table) and then the no-encounter screen, sounding the tone, or the
// encounter screen with what the table names.
StretchShown drawStretch(Console& console, RandomSource& random, const SubArea& subArea, StretchStart start);

// How the stretch after one shown starts when l is pressed on its screen:
// the table at once after no encounter, and after an encounter where the
// sub-area says so (the Waterhole); else a new check.
[[nodiscard]] StretchStart startAfterReroll(const SubArea& subArea, const StretchShown& shown);
