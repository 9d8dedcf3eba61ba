#pragma once

#include <cstdint>
#include <optional>

class Console;
class RandomSource;
struct EncounterEntry;

// Draws an entry at the cursor in the colours in force: its title line with a
// freshly drawn number appearing, the empty row, then its body lines.
// Returns the number drawn, if the entry shows one.
std::optional<std::uint32_t> showEntry(Console& console, RandomSource& random, const EncounterEntry& entry);
