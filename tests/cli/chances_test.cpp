// The chances of list REGION SUBAREA, against a count over the tables'
// ranges of rolls: every sub-area's entries, in exact fractions summing to 1.
#include "cli/chances.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <string>

#include "cli/sheets.hpp"
#include "content/regions/region_catalogue.hpp"
#include "content/secondary_rolls/secondary_roll.hpp"
#include "support/catalogue_walk.hpp"
#include "support/json_lines.hpp"

namespace {

// The rolls of 1 to rollSize that each row takes, counted over the rows'
// ranges: a row takes what lies in its range, up to the roll, and above
// every roll an earlier row took.
template <typename Rows, typename Each>
void forEachRange(const Rows& rows, int rollSize, Each each)
{
    int next = 1;
    for (const TableRow& row : rows) {
        const int low = std::max(row.low, next);
        const int high = std::min(row.high, rollSize);
        if (high >= low) {
            each(row, static_cast<std::uint64_t>(high - low + 1));
            next = high + 1;
        }
    }
}

struct Counted {
    std::uint64_t whole = 0;                            // the count that stands for a chance of 1
    std::map<const EncounterEntry*, std::uint64_t> of;  // nullptr: nothing
};

// Every outcome's count, out of 100 checks times the table's rolls times
// every secondary roll's size in common.
Counted counted(const SubArea& subArea)
{
    const EncounterTable& table = subArea.table;
    std::uint64_t secondaries = 1;
    for (const TableRow& row : table.rows) {
        if (row.target.secondaryRoll != nullptr && row.target.secondaryRoll->rollSize > 0) {
            secondaries =
                std::lcm(secondaries, static_cast<std::uint64_t>(row.target.secondaryRoll->rollSize));
        }
    }
    const auto hits = static_cast<std::uint64_t>(subArea.encounterChance);
    const auto rolls = static_cast<std::uint64_t>(table.rollSize);
    Counted out;
    out.whole = 100 * rolls * secondaries;
    out.of[nullptr] = (100 - hits) * rolls * secondaries;
    forEachRange(table.rows, table.rollSize, [&](const TableRow& row, std::uint64_t taken) {
        const SecondaryRoll* secondary = row.target.secondaryRoll;
        if (row.target.namesNothing()) {
            out.of[nullptr] += hits * taken * secondaries;
        } else if (secondary == nullptr) {
            out.of[row.target.entry] += hits * taken * secondaries;
        } else if (secondary->rollSize == 0) {
            out.of[secondary->rows[0].target.entry] += hits * taken * secondaries;
        } else {
            const auto size = static_cast<std::uint64_t>(secondary->rollSize);
            forEachRange(secondary->rows, secondary->rollSize,
                         [&](const TableRow& picked, std::uint64_t second) {
                             out.of[picked.target.entry] += hits * taken * second * (secondaries / size);
                         });
        }
    });
    return out;
}

TEST(Chances, AreTheCountsOverTheTablesRangesForEverySubArea)
{
    std::size_t subAreas = 0;
    for (const NamedSubArea& named : allSubAreas()) {
        const Counted expected = counted(*named.subArea);
        const std::vector<Outcome> outcomes = stretchOutcomes(*named.subArea);
        ASSERT_FALSE(outcomes.empty());
        EXPECT_EQ(outcomes.back().entry, nullptr) << named.name << ": nothing comes last";
        Chance sum;
        std::size_t named_entries = 0;
        for (const Outcome& outcome : outcomes) {
            const Chance c = outcome.chance;
            EXPECT_EQ(std::gcd(c.numerator, c.denominator), 1U) << named.name << ": in lowest terms";
            const auto found = expected.of.find(outcome.entry);
            ASSERT_NE(found, expected.of.end()) << named.name;
            // n / d == count / whole, exactly.
            EXPECT_EQ(c.numerator * expected.whole, found->second * c.denominator)
                << named.name << ": " << (outcome.entry != nullptr ? outcome.entry->key : "nothing");
            sum = chanceSum(sum, c);
            named_entries += outcome.entry != nullptr ? 1 : 0;
        }
        std::size_t counted_entries = 0;
        for (const auto& [entry, count] : expected.of) {
            counted_entries += entry != nullptr && count > 0 ? 1 : 0;
        }
        EXPECT_EQ(named_entries, counted_entries) << named.name << ": each entry once";
        EXPECT_EQ(sum, (Chance{1, 1})) << named.name;
        ++subAreas;
    }
    EXPECT_EQ(subAreas, 72U);
}

struct TextCase {
    Chance chance;
    const char* fraction;
    const char* percent;
};

TEST(Chances, AreWrittenAsFractionsAndPercentages)
{
    for (const TextCase& c :
         {TextCase{{3, 250}, "3/250", "1.2"}, TextCase{{1, 1}, "1", "100"}, TextCase{{0, 1}, "0", "0"},
          TextCase{{1, 3}, "1/3", "33.3333"}, TextCase{{2, 3}, "2/3", "66.6667"},
          TextCase{{1, 30000}, "1/30000", "0.0033"}, TextCase{{1, 2500}, "1/2500", "0.04"}}) {
        EXPECT_EQ(chanceText(c.chance), c.fraction);
        EXPECT_EQ(percentText(c.chance), c.percent) << c.fraction;
    }
}

std::string listed(std::string_view region, std::string_view subArea, SheetFormat format,
                   std::string* error = nullptr)
{
    std::string text;
    const std::string why = writeCatalogueList({.region = region, .subArea = subArea, .format = format},
                                               [&](std::string_view piece) { text += piece; });
    if (error != nullptr) {
        *error = why;
    }
    return text;
}

// Around Dol Guldur: a check of 40 in 100, then the table; Wolves #1 take
// 79 to 85 of it, 7 in 100 of 40 in 100.
TEST(ChanceList, NamesEachEntryWithItsChance)
{
    const std::string text = listed("c", "b", SheetFormat::Text);
    EXPECT_TRUE(
        text.starts_with("# c b: the chances of one stretch\n"
                         "# Mirkwood, Around Dol Guldur for 3 miles or 3 hours one roll\n"))
        << text;
    EXPECT_NE(text.find("\n7/250" + std::string(12, ' ') + "2.8%  Wolves #1\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\n3/5" + std::string(15, ' ') + "60%  nothing\n")) << text;
}

TEST(ChanceList, JsonHasOneObjectAnOutcome)
{
    const std::vector<Json> lines = readJsonLines(listed("c", "b", SheetFormat::Json));
    const std::vector<Outcome> outcomes = stretchOutcomes(subAreaOf('c', 'b'));
    ASSERT_EQ(lines.size(), outcomes.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].size(), 3U);
        if (outcomes[i].entry == nullptr) {
            EXPECT_TRUE(lines[i]["entry"].is_null());
        } else {
            EXPECT_EQ(lines[i]["entry"], outcomes[i].entry->key);
        }
        EXPECT_EQ(lines[i]["chance"], chanceText(outcomes[i].chance));
        const double exact = static_cast<double>(outcomes[i].chance.numerator) * 100.0 /
                             static_cast<double>(outcomes[i].chance.denominator);
        EXPECT_NEAR(lines[i]["percent"].get<double>(), exact, 0.00005);
    }
    EXPECT_EQ(lines.back()["chance"], "3/5");
}

TEST(ChanceList, RefusesASubAreaNotFound)
{
    std::string error;
    EXPECT_EQ(listed("c", "z", SheetFormat::Text, &error), "");
    EXPECT_EQ(error, "the Mirkwood menu has no key 'z'; try 'encounters list c'");
}

}  // namespace
