/*
 * Plays region menus on a scripted display and checks what is left on the screen. A run ends when
 * the scripted keys are used up and the display throws InputEnded, so the checks read the last
 * screen shown before that. The layout suite opens regions a to j with no keys and compares text,
 * blank rows and colours. The single tests press keys and supply the random draws, which also
 * shows whether a key reached an encounter check. The last test reads kRegions directly and holds
 * the catalogue to the rules the menus rely on.
 */
#include "screens/region_menu.hpp"

#include <gtest/gtest.h>

#include "content/regions/region_catalogue.hpp"
#include "support/scripted.hpp"

namespace {

// Runs a region menu over scripted keys until they run out.
void runMenu(ScriptedDisplay& display, ScriptedRandom& random, char regionKey)
{
    // The console lives only for this run, while the display and the random source belong to the
    // caller, who can still read screens, key counts and draws from them afterwards. InputEnded
    // alone is caught; another exception would still fail the test.
    Console console(display);
    try {
        // The lookup result is dereferenced at once, so regionKey has to be a key of the
        // catalogue.
        runRegionMenu(console, random, *findRegion(regionKey));
    } catch (const InputEnded&) {
    }
}

// With no scripted keys the first read ends the run, so this is the menu as first drawn. The
// Screen is returned by value because the display it came from ends with this function.
Screen menuOf(char regionKey)
{
    ScriptedDisplay display;
    ScriptedRandom random;
    runMenu(display, random, regionKey);
    return display.shown();
}

// The two last lists may be left out of a case and are then empty. Row 2 is taken as a heading and
// row 3 as blank in each region, so neither is listed.
struct LayoutCase {
    char region;
    int lastRow;                                    // the last row the menu fills
    std::vector<std::pair<int, std::string>> rows;  // rows that must read exactly so
    std::vector<int> yellowRows;                    // headings, besides row 2
    std::vector<int> emptyRows;                     // between row 4 and lastRow
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const LayoutCase& layout, std::ostream* out)
{
    *out << "region " << layout.region;
}

class RegionMenuLayout : public ::testing::TestWithParam<LayoutCase> {};

// A case quotes only some rows in full. The loop over rows 2 to lastRow still checks the unquoted
// ones for having text and the right colour, so a missing or extra line shows up even where its
// wording is not given.
TEST_P(RegionMenuLayout, RowsAndColours)
{
    const LayoutCase& layout = GetParam();
    const Screen screen = menuOf(layout.region);
    EXPECT_EQ(trimmedRow(screen, 1), "Commands: 0 » EXiT");
    EXPECT_EQ(trimmedRow(screen, 3), "");
    for (const auto& [row, text] : layout.rows) {
        EXPECT_EQ(trimmedRow(screen, row), text) << "row " << row;
    }
    // Together with the loop below this pins the height of the menu: for region f, row 5 must hold
    // text and the rows from 6 to the bottom must be blank.
    EXPECT_NE(trimmedRow(screen, layout.lastRow), "");
    for (int row = layout.lastRow + 1; row <= Screen::kRows; ++row) {
        EXPECT_EQ(trimmedRow(screen, row), "") << "row " << row;
    }
    for (int row = 2; row <= layout.lastRow; ++row) {
        const bool empty = std::count(layout.emptyRows.begin(), layout.emptyRows.end(), row) > 0;
        // Comparing the two truth values fails in both directions: on an unlisted blank row and on
        // a listed row that has text. For region d, rows 3, 8 and 10 must be blank and row 9,
        // "Erech", must not.
        EXPECT_EQ(trimmedRow(screen, row).empty(), row == 3 || empty) << "row " << row;
        if (row == 3 || empty) {
            continue;
        }
        const bool yellow =
            row == 2 || std::count(layout.yellowRows.begin(), layout.yellowRows.end(), row) > 0;
        // Colour is sampled in column 1 only. Region d's row 6 continues the line above and starts
        // with spaces, so there it is the colour of a space that has to be blue.
        EXPECT_EQ(screen.at(1, row).foreground, yellow ? Colour::Yellow : Colour::Blue) << "row " << row;
        EXPECT_EQ(screen.at(1, row).background, Colour::Black) << "row " << row;
    }
    // This asks for the colour of the screen itself, not of a cell: after blue items the menu has
    // to go back to light grey.
    EXPECT_EQ(screen.foreground(), Colour::LightGrey);
}

// The region key serves as the case name, which works because each key occurs once and the names
// within a suite must differ. Region f quotes no row 2, yet the test still requires that row to be
// filled and yellow.
INSTANTIATE_TEST_SUITE_P(
    AllRegions, RegionMenuLayout,
    ::testing::Values(
        LayoutCase{'a',
                   12,
                   {{2, "Eryn Vorn, Black Wood and Rast Vorn! Choose area more closely, please:"},
                    {4, "a » Dark Woods for 1/4 miles or 1/4 hours one roll"},
                    {7, "d » Bor Leath for 1 miles or 1 hours one roll"},
                    {12, "i » Bar-En-Ibun for 1/4 miles or 1/4 hours one roll"}}},
        LayoutCase{'b',
                   8,
                   {{2, "Fangorn! Choose area more closely, please:"},
                    {8, "e » Southern Plains for 10 miles or 4 hours one roll"}}},
        LayoutCase{'c',
                   6,
                   {{2, "Mirkwood! Choose area more closely, please:"},
                    {4, "a » East-West Trail for 2 miles or 6 hours one roll"},
                    {5, "b » Around Dol Guldur for 3 miles or 3 hours one roll"},
                    {6, "c » Skaurils March for 2 miles or 1 hours one roll"}}},
        LayoutCase{'d',
                   18,
                   {{2, "White Mountains! Choose area more closely, please:"},
                    {4, "a » Torech Ungol for every 2 hours or ½ mile one roll"},
                    {5, "b » Orc lairs for every 30 seconds one roll, until orcs become aware"},
                    {6, "    they are under attack"},
                    {7, "c » The Tower for every 5 minutes one roll, until tower is alerted"},
                    {9, "Erech"},
                    {11, "d » Sarn Erech town 1/2 miles or 1 hour one roll"},
                    {18, "k » Dunharrow vale and ruins for 1/2 miles or 1 hour one roll"}},
                   {9},
                   {8, 10}},
        LayoutCase{'e',
                   6,
                   {{2, "Dunfearan and Dunland! Choose area more closely, please:"},
                    {6, "c » Misty Mountains for 3 miles or 4 hours one roll"}}},
        LayoutCase{'f',
                   5,
                   {{4, "a » Town of Bar-en-Tinnen for every 1/5 miles or 1/4 hour one roll"},
                    {5, "b » Rural Bar-en-Tinnen for every 1 mile or 2 hours on roll"}}},
        LayoutCase{'g',
                   19,
                   {{2, "Far Harad! Choose area more closely, please:"},
                    {4, "Bozisha-Dar"},
                    {5, "a » The Katedrala for 1/5 miles or 1 hour one roll"},
                    {12, "h » The Gaj for 5 miles or 4 hours one roll"},
                    {14, "Hills of the Moon"},
                    {16, "i » Brij Mijesec for 8 miles or 5 hours one roll"},
                    {17, "j » Rain Forest Suza Sumar for 4 miles or 3 hours one roll"},
                    {19, "l » Mirror of Fire for 20 miles or 12 hours one roll"}},
                   {4, 14},
                   {13, 15}},
        LayoutCase{'h',
                   10,
                   {{2, "Suza Sumar, rainforest! Choose area more closely, please:"},
                    {4, "a » Open Forest \"day\" for 4 miles or 3 hours one roll"},
                    {5, "b » Open Forest \"night\" for 4 miles or 3 hours one roll"},
                    {10, "g » Ruin 1 hour one roll"}}},
        LayoutCase{'i',
                   21,
                   {{2, "Greater Harad! Choose area more closely, please:"},
                    {10, "g » Tür Beterka for 1 mile or 2 hours one roll"},
                    {11, "h » Sára Bask for 6 miles or 3 hours one roll"},
                    {13, "Bar Falin"},
                    {15, "i » 1st Hall for 4 hours when moving or 8 hours when stopped"},
                    {21, "o » Surrounding Lands Hall for 4 hours when moving or 8 hours when stopped"}},
                   {13},
                   {12, 14}},
        LayoutCase{'j',
                   9,
                   {{2, "Rohan! Choose area more closely, please:"},
                    {4, "a » Entwash Vale for every 2 miles or 2 hours one roll"},
                    {9, "f » East Emnet for every 5 miles or 4 hours on roll"}}}),
    [](const auto& info) { return std::string(1, info.param.region); });

}  // namespace

TEST(RegionMenu, UnlistedKeysRedrawTheSameMenu)
{
    // The reference comes from a run without keys. Mirkwood offers a to c, so d, D, L and 1 match
    // nothing, and A shows that a capital does not stand for its small letter.
    const Screen mirkwood = menuOf('c');
    ScriptedDisplay display(U"dDL1A");
    ScriptedRandom random;
    runMenu(display, random, 'c');
    // Five scripted keys plus the read that finds none left. A lower count would mean the menu had
    // stopped reading early.
    EXPECT_EQ(display.keysRead(), 6);
    EXPECT_EQ(display.shown(), mirkwood);
    EXPECT_TRUE(random.draws().empty());
}

TEST(RegionMenu, ZeroShowsTheExitScreenAndEnds)
{
    for (const Region& region : kRegions) {
        ScriptedDisplay display(U"0");
        ScriptedRandom random;
        Console console(display);
        // Called directly and not through runMenu, which would swallow InputEnded: if 0 did not
        // end the menu, the next read would throw and fail the test.
        runRegionMenu(console, random, region);  // returns: the program ends
        EXPECT_EQ(trimmedRow(display.shown(), 5), "Greets go to:") << region.title;
    }
}

TEST(RegionMenu, FarHaradJSwitchesToSuzaSumarForGood)
{
    // j opens Suza Sumar; a sub-area flow there (check 100 misses, then any
    // key) comes back to Suza Sumar, not Far Harad.
    ScriptedDisplay display(U"jax");
    ScriptedRandom random{100};
    runMenu(display, random, 'g');
    EXPECT_EQ(trimmedRow(display.shown(), 2), "Suza Sumar, rainforest! Choose area more closely, please:");
    // The title alone would also be right if a and x had been ignored. The used-up draw proves
    // that a really opened a sub-area and made its check.
    EXPECT_EQ(random.remaining(), 0U);
}

TEST(RegionMenu, LChoosesTheMenuItemL)
{
    const std::pair<char, const char*> cases[] = {
        {'g', "After 20 miles or 12 hours someone see.."},
        {'i', "After 4 hours when moving or 8 hours when stopped someone see.."},
    };
    // The banner tells which item was opened, since its distance and time repeat those of the
    // item's label: 20 miles or 12 hours belongs to Mirror of Fire, item l of Far Harad.
    for (const auto& [region, banner] : cases) {
        ScriptedDisplay display(U"l");
        // 100 misses for any sub-area because no encounter chance is above 80, a limit the
        // catalogue test below enforces.
        ScriptedRandom random{100};  // the check misses
        runMenu(display, random, region);
        EXPECT_EQ(trimmedRow(display.shown(), 3), banner);
    }
}

TEST(RegionCatalogue, EverySubAreaIsWellFormed)
{
    for (const Region& region : kRegions) {
        EXPECT_LE(region.title.size(), 36U);
        EXPECT_EQ(region.title.back(), '!');
        // Keys must run on from a without a gap across headings and blank lines, which are skipped
        // before counting. A link to another region is a choice too and takes its letter, as j
        // does in Far Harad.
        char expectedKey = 'a';
        for (const MenuLine& line : region.menuLines) {
            if (!line.isChoice()) {
                continue;
            }
            EXPECT_EQ(line.itemKey(), expectedKey++) << region.title;
            // The 4 stands for the key, a space, the » and another space. Cells are counted and
            // not bytes, because characters such as ½ or ü take more than one byte in UTF-8.
            EXPECT_LE(4 + cellCount(line.itemLabel()), 74U) << line.itemLabel();
            if (line.kind != MenuLineKind::Item) {
                continue;
            }
            const SubArea& subArea = line.subArea;
            // These bounds keep both outcomes possible everywhere: a draw of 1 hits and a draw of
            // 100 misses, which the scripted tests depend on.
            EXPECT_GE(subArea.encounterChance, 5) << subArea.label;
            EXPECT_LE(subArea.encounterChance, 80) << subArea.label;
            EXPECT_TRUE(subArea.banner.starts_with("After ") && subArea.banner.ends_with(" someone see.."))
                << subArea.banner;
            // Equality checks both ways: the flag must be set for the Waterhole and clear for each
            // other item.
            EXPECT_EQ(subArea.rerollSkipsCheck, subArea.label == "Waterhole for 1 hour one roll");
        }
    }
}
