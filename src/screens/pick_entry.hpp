#pragma once

#include <cstdint>
#include <optional>

class RandomSource;
struct EncounterEntry;
struct SecondaryRoll;

// The entry a secondary roll picks, and the roll drawn for it (none for a
// roll of a single row, which draws nothing).
struct PickedEntry {
    const EncounterEntry& entry;
    std::optional<std::uint32_t> drawn;
};

// The entry a secondary roll picks, drawing its roll from the source.
[[nodiscard]] PickedEntry pickEntryDrawn(const SecondaryRoll& roll, RandomSource& random);
[[nodiscard]] const EncounterEntry& pickEntry(const SecondaryRoll& roll, RandomSource& random);
