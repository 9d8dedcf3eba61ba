/*
 * Finds an entry by its exact key at run time, and makes the build fail when the catalogue breaks
 * a rule that the lookup or the screen counts on. The lookup walks the letter groups in order and
 * stops at the first match; the checks below it make that the only match. They run entirely in the
 * compiler and leave no work for the program.
 */
#include "content/entries/entry_catalogue.hpp"

#include <algorithm>

#include "text/utf8.hpp"

const EncounterEntry* findEntry(std::string_view key)
{
    for (const auto group : kEntryCatalogue) {
        for (const EncounterEntry& entry : group) {
            if (entry.key == key) {
                // The loop copies only the span, so this points at the catalogue's own entry and
                // stays valid for the whole run.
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
    constexpr std::size_t kCount = entryCount();
    std::array<std::string_view, kCount> keys{};
    std::size_t at = 0;
    for (const auto group : kEntryCatalogue) {
        for (const EncounterEntry& entry : group) {
            keys[at++] = entry.key;
        }
    }
    // Sorting brings equal keys side by side, so comparing neighbours is enough to find a
    // duplicate.
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}

consteval bool entryFits(const EncounterEntry& entry)
{
    constexpr std::size_t kScreenColumns = 80;
    for (const std::string_view line : entry.bodyLines) {
        if (cellCount(line) > kScreenColumns) {
            return false;
        }
    }
    // A minimum of 0 is accepted only with a maximum of 0, the pair for no number: 0 to 5 fails, 2
    // to 12 passes, 5 to 2 fails.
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
