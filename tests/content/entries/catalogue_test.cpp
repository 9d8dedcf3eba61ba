/*
 * Checks the entry catalogue as a whole: record shape, the numbering of repeated names, and
 * whether each entry can be reached from the encounter tables. The tests share one flat list of
 * pointers to the catalogue's own entries, in catalogue order. Two of them rely on that order, so
 * moving entries between or within groups can change their results.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "console/screen.hpp"
#include "content/entries/entry_catalogue.hpp"
#include "content/secondary_rolls/secondary_roll_catalogue.hpp"
#include "support/catalogue_walk.hpp"

namespace {

std::vector<const EncounterEntry*> allEntries()
{
    std::vector<const EncounterEntry*> out;
    for (const auto group : kEntryCatalogue) {
        for (const EncounterEntry& entry : group) {
            // The loop binds by reference so that this is the catalogue's own address, which the
            // lookup test compares with findEntry's result.
            out.push_back(&entry);
        }
    }
    return out;
}

}  // namespace

TEST(EntryCatalogue, HoldsEveryEntryOnceWithAWellFormedRecord)
{
    const auto entries = allEntries();
    std::set<std::string_view> keys;
    int redirects = 0;
    for (const EncounterEntry* entry : entries) {
        // insert reports false for a key already seen, so a duplicate fails here under its own
        // name.
        EXPECT_TRUE(keys.insert(entry->key).second) << entry->key;
        EXPECT_EQ(findEntry(entry->key), entry);
        if (entry->kind == EntryKind::Redirect) {
            ++redirects;
            EXPECT_TRUE(entry->key.starts_with("Roll at ")) << entry->key;
            EXPECT_TRUE(entry->redirectText.ends_with("chart!")) << entry->key;
            EXPECT_TRUE(entry->bodyLines.empty()) << entry->key;
            // A redirect carries text in place of a body, so the body checks below would fail it.
            continue;
        }
        EXPECT_FALSE(entry->bodyLines.empty()) << entry->key << " has no body";
        EXPECT_TRUE(entry->redirectText.empty()) << entry->key;
        EXPECT_TRUE(entry->categoryText.empty() || entry->categoryText.ends_with(", ")) << entry->key;
        for (const std::string_view line : entry->bodyLines) {
            // Exactly 80 cells passes: a line may fill its row but not run past it.
            EXPECT_LE(cellCount(line), 80U) << entry->key << ": " << line;
            EXPECT_EQ(line.find("TODO"), std::string_view::npos) << entry->key << ": " << line;
        }
    }
    EXPECT_EQ(redirects, 4);
    EXPECT_EQ(findEntry("No Such Entry"), nullptr);
}

TEST(EntryCatalogue, KeysRepeatingANameAreNumberedInOrder)
{
    // "Black Bears #1" .. "#4": every name that carries a mark carries #1 to #n.
    std::map<std::string_view, std::vector<std::string_view>> marks;
    for (const EncounterEntry* entry : allEntries()) {
        if (baseName(entry->key) != entry->key) {
            // "Gorcrows #1" and "Gorcrows #2" file " #1" and " #2" under "Gorcrows", in catalogue
            // order, so swapped marks fail too.
            marks[baseName(entry->key)].push_back(entry->key.substr(baseName(entry->key).size()));
        }
    }
    // With no marks found, the loop below would pass without checking anything.
    EXPECT_FALSE(marks.empty());
    for (const auto& [name, found] : marks) {
        std::vector<std::string_view> expected;
        std::vector<std::string> storage;
        for (std::size_t n = 1; n <= found.size(); ++n) {
            storage.push_back(" #" + std::to_string(n));
        }
        std::vector<std::string_view> got(found.begin(), found.end());
        // Views are taken only once storage is complete, since a growing vector moves its strings
        // and would leave earlier views dangling.
        std::vector<std::string_view> want(storage.begin(), storage.end());
        EXPECT_EQ(got, want) << name;
        EXPECT_EQ(findEntry(name), nullptr) << name << " also stands without a mark";
    }
}

TEST(EntryCatalogue, EveryEntryButTwoCanComeUp)
{
    std::set<std::string_view> named;
    for (const auto& [name, subArea] : allSubAreas()) {
        for (int roll = 1; roll <= subArea->table.rollSize; ++roll) {
            const TableRow* row = findRow(subArea->table.rows, roll);
            if (row == nullptr) {
                continue;
            }
            if (row->target.entry != nullptr) {
                named.insert(row->target.entry->key);
            } else {
                // Every member counts, whatever its own roll range, and each must name an entry
                // directly because the pointer is followed unchecked.
                for (const TableRow& member : row->target.secondaryRoll->rows) {
                    named.insert(member.target.entry->key);
                }
            }
        }
    }
    std::vector<std::string_view> unnamed;
    for (const EncounterEntry* entry : allEntries()) {
        if (!named.contains(entry->key)) {
            unnamed.push_back(entry->key);
        }
    }
    // Only The Tower's rows above its 1-60 roll name these two.
    EXPECT_EQ(unnamed, (std::vector<std::string_view>{"Esquires", "Soldiers #2"}));
}
