#pragma once

class RandomSource;
struct EncounterEntry;
struct SecondaryRoll;

// The entry a secondary roll picks, drawing its roll from the source.
[[nodiscard]] const EncounterEntry& pickEntry(const SecondaryRoll& roll, RandomSource& random);
