/*
 * Looks up an entry by its exact key in the groups of kEntryCatalogue, giving null for an unknown
 * one, and checks the same catalogue while compiling. The check for unique keys is what makes the
 * first match the only one.
 */
#include "entries/entry_catalogue.hpp"

#include "console/screen.hpp"

const EncounterEntry* findEntry(std::string_view key)
{
    for (const auto group : kEntryCatalogue) {
        for (const EncounterEntry& entry : group) {
            if (entry.key == key) {
                return &entry;
            }
        }
    }
    return nullptr;
}

namespace {

// What the compiler can check of the catalogue, it checks here: keys are
// unique, every entry fits the screen's width, and its number range is sane.
consteval bool keysAreUnique()
{
    for (std::size_t g = 0; g < kEntryCatalogue.size(); ++g) {
        for (std::size_t i = 0; i < kEntryCatalogue[g].size(); ++i) {
            for (std::size_t h = g; h < kEntryCatalogue.size(); ++h) {
                // Within one group j starts just after i, so no entry is compared with itself; in
                // later groups it starts at 0. Each pair thus meets once.
                for (std::size_t j = (h == g ? i + 1 : 0); j < kEntryCatalogue[h].size(); ++j) {
                    if (kEntryCatalogue[g][i].key == kEntryCatalogue[h][j].key) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

consteval bool entryFits(const EncounterEntry& entry)
{
    for (const std::string_view line : entry.bodyLines) {
        if (cellCount(line) > 80) {
            return false;
        }
    }
    // A minimum of 0 is accepted only with a maximum of 0, so 0 to 5 fails, as does 4 to 2, while
    // 3 to 3 passes.
    const bool countIsSane = entry.countMin == 0 ? entry.countMax == 0
                                                 : entry.countMin <= entry.countMax && entry.countMax <= 999;
    return countIsSane && !entry.key.empty();
}

consteval bool allEntriesFit()
{
    for (const auto group : kEntryCatalogue) {
        for (const EncounterEntry& entry : group) {
            if (!entryFits(entry)) {
                return false;
            }
        }
    }
    return true;
}

static_assert(keysAreUnique(), "two entries share a key");
static_assert(allEntriesFit(), "an entry has a line wider than the screen or a bad number range");

}  // namespace
