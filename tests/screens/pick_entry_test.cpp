#include "screens/pick_entry.hpp"

#include <gtest/gtest.h>

#include "content/entries/encounter_entry.hpp"
#include "content/secondary_rolls/secondary_roll.hpp"
#include "content/secondary_rolls/secondary_roll_catalogue.hpp"
#include "screens/command_bar.hpp"
#include "screens/sub_area_flow.hpp"
#include "support/case_names.hpp"
#include "support/catalogue_walk.hpp"
#include "support/scripted.hpp"

namespace {

struct PickCase {
    const char* roll;
    std::uint32_t drawn;
    const char* picks;
};

std::ostream& operator<<(std::ostream& out, const PickCase& c)
{
    return out << c.roll << " @ " << c.drawn;
}

// The roll's first entry and the number drawn: BeesRoll86 for
// "Bees / Dumbledoors / ..." at 86.
std::string pickCaseName(const ::testing::TestParamInfo<PickCase>& info)
{
    const std::string_view roll = info.param.roll;
    // A name without a separator, such as Large Wels, is kept whole because find returns npos and
    // substr then takes everything. Test names must be unique, so two rolls that begin with the
    // same entry cannot both be tested at the same number.
    return lettersAndDigits(roll.substr(0, roll.find(" / "))) + "Roll" + std::to_string(info.param.drawn);
}

class SplitPoints : public ::testing::TestWithParam<PickCase> {};

TEST_P(SplitPoints, PickTheEntryOfTheRow)
{
    const PickCase& c = GetParam();
    const SecondaryRoll* roll = findSecondaryRoll(c.roll);
    ASSERT_NE(roll, nullptr);
    ScriptedRandom random{c.drawn};
    EXPECT_EQ(pickEntry(*roll, random).key, c.picks);
    ASSERT_EQ(random.draws().size(), 1U);
    EXPECT_EQ(random.draws()[0].lo, 1U);
    EXPECT_EQ(random.draws()[0].hi, 100U);
}

// Cases come on both sides of a split: in Bats / Grey Flyers, 49 is the last number of the first
// entry and 50 the first of the second. Morgai Flies is tried at 76 and 85, with its neighbours at
// 75 and 86, which fixes its whole range.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitPoints,
    ::testing::Values(
        PickCase{"Bats / Grey Flyers", 49, "Bats"}, PickCase{"Bats / Grey Flyers", 50, "Grey Flyers"},
        PickCase{"Nagoz / Herumor", 74, "Nagoz"}, PickCase{"Nagoz / Herumor", 75, "Herumor"},
        PickCase{"Officers / Bodyguards", 24, "Officers"},
        PickCase{"Officers / Bodyguards", 25, "Bodyguards"},
        PickCase{"Arnathrach / Nathrach / Mars Adders", 10, "Arnathrach"},
        PickCase{"Arnathrach / Nathrach / Mars Adders", 11, "Nathrach"},
        PickCase{"Arnathrach / Nathrach / Mars Adders", 50, "Nathrach"},
        PickCase{"Arnathrach / Nathrach / Mars Adders", 51, "Mars Adders"},
        PickCase{"Mars Adders / Nathrach", 49, "Mars Adders"},
        PickCase{"Mars Adders / Nathrach", 50, "Nathrach"},
        PickCase{"Bees / Dumbledoors / Grey Flyers / Hummerhorns / Neekerbreeker / Morgai Flies / Mosquitos",
                 75, "Neekerbreeker"},
        PickCase{"Bees / Dumbledoors / Grey Flyers / Hummerhorns / Neekerbreeker / Morgai Flies / Mosquitos",
                 76, "Morgai Flies"},
        PickCase{"Bees / Dumbledoors / Grey Flyers / Hummerhorns / Neekerbreeker / Morgai Flies / Mosquitos",
                 85, "Morgai Flies"},
        PickCase{"Bees / Dumbledoors / Grey Flyers / Hummerhorns / Neekerbreeker / Morgai Flies / Mosquitos",
                 86, "Mosquitos"},
        PickCase{"Golden Eagles / Red Eagles / Verrin Eagle / hawk / Screaming Harriers", 60, "Verrin Eagle"},
        PickCase{"Golden Eagles / Red Eagles / Verrin Eagle / hawk / Screaming Harriers", 61, "hawk"},
        PickCase{"Black Bears #4 / Dappled Deers / Fen Boars", 33, "Black Bears #4"},
        PickCase{"Black Bears #4 / Dappled Deers / Fen Boars", 34, "Dappled Deers"},
        PickCase{"Black Bears #4 / Dappled Deers / Fen Boars", 67, "Fen Boars"},
        PickCase{"Large Wels", 1, "Large Wels"}, PickCase{"Large Wels", 49, "Large Wels"},
        PickCase{"Large Wels", 50, "Large Wels"}, PickCase{"Large Wels", 100, "Large Wels"}),
    pickCaseName);

TEST(SecondaryRolls, EveryRollPicksItsFirstAndLastRowAtTheEnds)
{
    for (const SecondaryRoll& roll : kSecondaryRollCatalogue) {
        if (roll.rollSize == 0) {
            continue;
        }
        ScriptedRandom random{1, 100};
        EXPECT_EQ(&pickEntry(roll, random), roll.rows[0].target.entry) << roll.name();
        EXPECT_EQ(&pickEntry(roll, random), roll.rows[roll.rows.size() - 1].target.entry) << roll.name();
    }
}

TEST(SecondaryRolls, NameIsTheDistinctMemberKeysJoined)
{
    for (const SecondaryRoll& roll : kSecondaryRollCatalogue) {
        std::string name;
        std::vector<std::string_view> seen;
        for (const TableRow& row : roll.rows) {
            const std::string_view key = row.target.entry->key;
            if (std::find(seen.begin(), seen.end(), key) == seen.end()) {
                name += (seen.empty() ? "" : " / ") + std::string(key);
                seen.push_back(key);
            }
        }
        EXPECT_EQ(name, roll.name());
    }
}

TEST(SecondaryRolls, WosesDrawsNoNumber)
{
    const SecondaryRoll* woses = findSecondaryRoll("Woses");
    ASSERT_NE(woses, nullptr);
    ScriptedRandom random;
    EXPECT_EQ(pickEntry(*woses, random).key, "Woses");
    EXPECT_TRUE(random.draws().empty());
}

TEST(SecondaryRolls, SameRollFromDifferentTablesIsOneRecord)
{
    // Dark Woods 27 and Bar-En-Ibun 18 both name Bats / Grey Flyers: one
    // shared record, so the split cannot differ between the two tables.
    const TableRow* darkWoods = findRow(subAreaOf('a', 'a').table.rows, 27);
    const TableRow* barEnIbun = findRow(subAreaOf('a', 'i').table.rows, 18);
    ASSERT_NE(darkWoods, nullptr);
    ASSERT_NE(barEnIbun, nullptr);
    EXPECT_EQ(darkWoods->target.secondaryRoll, findSecondaryRoll("Bats / Grey Flyers"));
    EXPECT_EQ(barEnIbun->target.secondaryRoll, darkWoods->target.secondaryRoll);
}

TEST(SecondaryRolls, EncounterScreenShowsThePickWithItsNumber)
{
    // Southern Anduin a names Gnats / Mosquitos somewhere; find the row and
    // draw: table roll, secondary roll 50 (Mosquitos), number appearing 299.
    const SubArea& town = subAreaOf('f', 'a');
    const TableRow* row = nullptr;
    int tableRoll = 0;
    // The row is found by its secondary roll, not by a fixed number, so the test still holds if
    // the row moves within 1 to 100. Numbers that reach no row or another row are passed over, and
    // the first match ends the search.
    for (int roll = 1; roll <= 100 && row == nullptr; ++roll) {
        const TableRow* found = findRow(town.table.rows, roll);
        if (found != nullptr && found->target.secondaryRoll == findSecondaryRoll("Gnats / Mosquitos")) {
            row = found;
            tableRoll = roll;
        }
    }
    ASSERT_NE(row, nullptr);
    ScriptedRandom random{static_cast<std::uint32_t>(tableRoll), 50, 299};
    ScriptedDisplay display(U"x");
    Console console(display);
    showEncounterScreen(console, random, town);
    EXPECT_EQ(random.remaining(), 0U);
    ASSERT_EQ(random.draws().size(), 3U);
    // The upper bound of the third draw is the largest number the picked entry can appear in.
    EXPECT_EQ(random.draws()[2].hi, 299U);
    EXPECT_EQ(trimmedRow(display.shown(), 3).substr(0, 20), "Animals, 299 Mosquit");
}

}  // namespace
