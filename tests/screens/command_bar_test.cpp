/*
 * Draws each command bar on a console that has already been written to, then checks the whole
 * screen and the state the bar leaves behind for the next text. Each case pairs a drawing function
 * with its expected text, cursor row and foreground, and one parameterised test runs the same
 * checks on every case.
 */
#include "screens/command_bar.hpp"

#include <gtest/gtest.h>

#include "support/case_names.hpp"
#include "support/scripted.hpp"

namespace {

struct BarCase {
    const char* name;
    void (*show)(Console&);
    const char* text;
    int cursorRow;
    // Text written next takes this colour: yellow after the menu bar, light red from row 3 after
    // the reroll bar.
    Colour foregroundAfter;
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const BarCase& bar, std::ostream* out)
{
    *out << bar.name;
}

class CommandBarTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(CommandBarTest, DrawsSeventySevenColumnsOfYellowOnBlue)
{
    const BarCase& bar = GetParam();
    ScriptedDisplay display;
    Console console(display);
    console.writeText("left over from an earlier screen");
    bar.show(console);
    const Screen& screen = console.screen();
    EXPECT_EQ(trimmedRow(screen, 1), bar.text);
    for (int column = 1; column <= 80; ++column) {
        const Cell& cell = screen.at(column, 1);
        // Columns 78 to 80 must stay black, so a bar filled to the full 80 columns fails here.
        const Colour background = column <= 77 ? Colour::Blue : Colour::Black;
        EXPECT_EQ(cell.background, background) << "column " << column;
        if (column <= 77) {
            EXPECT_EQ(cell.foreground, Colour::Yellow) << "column " << column;
        }
    }
    for (int row = 2; row <= Screen::kRows; ++row) {
        EXPECT_EQ(trimmedRow(screen, row), "");
    }
    EXPECT_EQ(screen.cursorColumn(), 1);
    EXPECT_EQ(screen.cursorRow(), bar.cursorRow);
    EXPECT_EQ(screen.foreground(), bar.foregroundAfter);
    EXPECT_EQ(screen.background(), Colour::Black);
}

INSTANTIATE_TEST_SUITE_P(Bars, CommandBarTest,
                         ::testing::Values(BarCase{"menu", showMenuBar, "Commands: 0 » EXiT", 2,
                                                   Colour::Yellow},
                                           BarCase{"reroll", showRerollBar,
                                                   "Commands: 0 » EXiT     l » Reroll", 3, Colour::LightRed}),
                         byName<BarCase>);

}  // namespace
