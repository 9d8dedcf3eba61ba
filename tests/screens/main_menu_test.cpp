/*
 * Runs the whole program against scripted keys and checks the screen it stops on. Apart from the
 * exit test, the runs have no key that ends the program, so they finish when the keys run out and
 * the last screen drawn is the one examined. The random source is left empty, since no test here
 * goes as far as a roll.
 */
#include <gtest/gtest.h>

#include "app/program.hpp"
#include "support/scripted.hpp"

namespace {

// Runs the program over a scripted key sequence; returns the exit status, or
// -1 when the keys ran out before the program ended.
int runWithKeys(ScriptedDisplay& display, ScriptedRandom& random)
{
    Console console(display);
    try {
        return runProgram(console, random);
    } catch (const InputEnded&) {
        return -1;
    }
}

// Rows 1 to 13 of the screen as text; the first is the bar and the fourth starts the list of
// region keys.
const std::vector<std::string> kMainMenu = {
    "Commands: 0 » EXiT",
    "Choose area, please:",
    "",
    "a » Eryn Vorn, Black Wood and Rast Vorn",
    "b » Fangorn",
    "c » Mirkwood",
    "d » White Mountains",
    "e » Dunfearan, Dunland",
    "f » Southern Anduin",
    "g » Far Harad",
    "h » Suza Sumar, rainforest",
    "i » Greater Harad;",
    "j » Rohan;",
};

}  // namespace

TEST(MainMenu, DrawsRowsAndColours)
{
    ScriptedDisplay display;
    ScriptedRandom random;
    EXPECT_EQ(runWithKeys(display, random), -1);
    const Screen& screen = display.shown();
    EXPECT_EQ(rows(screen, 1, 13), kMainMenu);
    for (int row = 14; row <= Screen::kRows; ++row) {
        EXPECT_EQ(trimmedRow(screen, row), "");
    }
    EXPECT_EQ(screen.at(1, 2).foreground, Colour::Yellow);
    // Column 20 is the final colon of the prompt, so the yellow reaches its end.
    EXPECT_EQ(screen.at(20, 2).foreground, Colour::Yellow);
    for (int row = 4; row <= 13; ++row) {
        EXPECT_EQ(screen.at(1, row).foreground, Colour::Blue) << "row " << row;
        EXPECT_EQ(screen.at(3, row).foreground, Colour::Blue) << "row " << row;
        EXPECT_EQ(screen.at(1, row).background, Colour::Black) << "row " << row;
    }
    EXPECT_EQ(screen.foreground(), Colour::LightGrey) << "waits for its key in light grey";
    EXPECT_EQ(screen.cursorRow(), 14);
}

TEST(MainMenu, UnlistedKeysRedrawTheSameMenu)
{
    ScriptedDisplay display;
    ScriptedRandom random;
    (void)runWithKeys(display, random);
    const Screen once = display.shown();

    // A differs from a, and k comes just after the last listed key, so neither may open a region.
    // The thousand repeats would bring out anything that builds up from one redraw to the next.
    ScriptedDisplay many(U"AxZ" + std::u32string(1000, U'x') + U"k");
    EXPECT_EQ(runWithKeys(many, random), -1);
    EXPECT_EQ(many.shown(), once);
    // Both runs share this source, so neither drew a number.
    EXPECT_TRUE(random.draws().empty());
}

TEST(MainMenu, RegionKeysOpenTheirRegionMenu)
{
    // Titles can differ from the menu's wording: e is listed as Dunfearan, Dunland but opens
    // Dunfearan and Dunland.
    const std::pair<char32_t, const char*> cases[] = {
        {U'a', "Eryn Vorn, Black Wood and Rast Vorn! Choose area more closely, please:"},
        {U'c', "Mirkwood! Choose area more closely, please:"},
        {U'e', "Dunfearan and Dunland! Choose area more closely, please:"},
        {U'j', "Rohan! Choose area more closely, please:"},
    };
    for (const auto& [key, title] : cases) {
        ScriptedDisplay display(std::u32string(1, key));
        ScriptedRandom random;
        EXPECT_EQ(runWithKeys(display, random), -1);
        EXPECT_EQ(trimmedRow(display.shown(), 2), title);
    }
}

TEST(ExitScreen, ZeroEndsAtOnceWithStatusZero)
{
    ScriptedDisplay display(U"0");
    ScriptedRandom random;
    EXPECT_EQ(runWithKeys(display, random), 0);
    EXPECT_EQ(display.keysRead(), 1) << "no key is awaited after the exit screen";
    const Screen& screen = display.shown();
    EXPECT_EQ(trimmedRow(screen, 5), "Greets go to:");
    EXPECT_EQ(trimmedRow(screen, 10), "Long life Larp-People!");
    EXPECT_EQ(trimmedRow(screen, 12), "Few groans to go:");
    EXPECT_EQ(trimmedRow(screen, 16), "And All Fake-users which I have met");
    for (const int row : {4, 6, 9, 11, 13, 17, 18, 19, 20, 23, 24, 25}) {
        EXPECT_EQ(trimmedRow(screen, row), "") << "row " << row;
    }
    // These rows only have to hold something of at most 72 cells. With the four rows matched by
    // text and the blank ones above, all 25 rows are covered.
    for (const int row : {1, 2, 3, 7, 8, 14, 15, 21, 22}) {
        EXPECT_NE(trimmedRow(screen, row), "") << "row " << row;
        EXPECT_LE(cellCount(trimmedRow(screen, row)), 72U) << "row " << row;
    }
    const std::pair<int, Colour> colours[] = {
        {1, Colour::White}, {2, Colour::White},  {3, Colour::White}, {5, Colour::Blue}, {7, Colour::Blue},
        {8, Colour::Blue},  {10, Colour::Blue},  {12, Colour::Red},  {14, Colour::Red}, {15, Colour::Red},
        {16, Colour::Red},  {21, Colour::Green}, {22, Colour::Blue},
    };
    for (const auto& [row, colour] : colours) {
        EXPECT_EQ(screen.at(1, row).foreground, colour) << "row " << row;
        EXPECT_EQ(screen.at(1, row).background, Colour::Black) << "row " << row;
    }
    EXPECT_EQ(screen.cursorColumn(), 1);
    // Row 23 is just below the last text, in row 22.
    EXPECT_EQ(screen.cursorRow(), 23);
}
