#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "content/entries/encounter_entry.hpp"
#include "content/entries/entry_catalogue.hpp"
#include "support/case_names.hpp"

// One table of cases per letter group of the catalogue, all run by the one
// parameterised test EntryCaseTest.ShowsItsRows (entries/entry_cases_test.cpp).
// Each letter group's file holds only its table and instantiates that test:
//
//     INSTANTIATE_TEST_SUITE_P(EntriesAToD, EntryCaseTest, ::testing::ValuesIn(kCases), entryCaseName);

// An entry of the catalogue, written in a table as entryByKey("key"), so that
// a case naming a key the catalogue lacks does not build. It has no empty
// state, so a case cannot leave its entry out either.
class EntryRef {
public:
    // Not explicit: a table gives the entry itself.
    constexpr EntryRef(const EncounterEntry& entry) : entry_(&entry) {}

    [[nodiscard]] const EncounterEntry& operator*() const { return *entry_; }
    [[nodiscard]] const EncounterEntry* operator->() const { return entry_; }

private:
    const EncounterEntry* entry_;
};

// The number appearing: drawn once over lowest..highest, and the draw is
// scripted to give `shown`. All 0 (the default): the entry draws no number.
struct NumberAppearing {
    std::uint32_t lowest = 0;
    std::uint32_t highest = 0;
    std::uint32_t shown = 0;
};

struct ScreenRow {
    int row;
    std::string text;  // trailing blanks removed
};

// Rows first..last of this entry read exactly as rows otherFirst.. of another
// entry's screen, each with `prefix` put before it, and none of them is empty.
struct SameRows {
    EntryRef other;
    int first;
    int last = 0;                                // 0: row `first` alone
    int otherFirst = 0;                          // 0: the same rows on the other screen
    std::string_view prefix{};                   // put before each of the other's rows
    std::optional<std::uint32_t> otherNumber{};  // scripted for the other; none: its lowest
};

struct EntryCase {
    std::string_view label{};  // names the test; empty: the key's letters and digits
    EntryRef entry;
    NumberAppearing number{};
    std::vector<ScreenRow> rows{};
    int cursorRow = 0;  // where the entry leaves the cursor; 0: not checked
    int cursorColumn = 1;
    std::vector<SameRows> same{};
};

class EntryCaseTest : public ::testing::TestWithParam<EntryCase> {};

// Failures name the case rather than dumping its bytes.
inline void PrintTo(const EntryCase& given, std::ostream* out)
{
    *out << (given.label.empty() ? given.entry->key : given.label);
}

// The test's name: its label, or the letters and digits of its key.
inline std::string entryCaseName(const ::testing::TestParamInfo<EntryCase>& info)
{
    if (!info.param.label.empty()) {
        return std::string(info.param.label);
    }
    return lettersAndDigits(info.param.entry->key);
}
