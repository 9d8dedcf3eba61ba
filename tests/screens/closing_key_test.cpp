#include "screens/closing_key.hpp"

#include <gtest/gtest.h>

#include "screens/exit_screen.hpp"
#include "support/scripted.hpp"

namespace {

constexpr int kPromptRow = 24;

// The exit screen as it is drawn, with nothing awaited after it.
Screen exitScreenAlone()
{
    ScriptedDisplay display;
    Console console(display);
    showExitScreen(console);
    return display.shown();
}

}  // namespace

// Every row and cell the exit screen draws stays as it is, and so does its
// cursor; the prompt takes row 24 alone, and row 25 stays blank.
TEST(ClosingKey, ThePromptStandsOnRow24BelowAnUnchangedExitScreen)
{
    const Screen alone = exitScreenAlone();
    ScriptedDisplay display(U"x", {.waitedOn = true});
    Console console(display);
    showExitScreen(console);
    awaitClosingKey(console);

    ASSERT_EQ(display.waitedOn().size(), 1U);
    const Screen& waited = display.waitedOn().front();
    for (int row = 1; row <= Screen::kRows; ++row) {
        if (row == kPromptRow) {
            continue;
        }
        for (int column = 1; column <= Screen::kColumns; ++column) {
            ASSERT_EQ(waited.at(column, row), alone.at(column, row))
                << "column " << column << ", row " << row;
        }
    }
    EXPECT_EQ(trimmedRow(waited, kPromptRow), "Press any key to close this window.");
    EXPECT_EQ(waited.at(1, kPromptRow).foreground, Colour::LightGrey);
    EXPECT_EQ(waited.at(1, kPromptRow).background, Colour::Black);
    EXPECT_EQ(waited.cursorColumn(), 1);
    EXPECT_EQ(waited.cursorRow(), 23);
}

// One key, whatever it is, and the screen is the exit screen again, cell for
// cell, cursor and colours included: a console that outlives the program
// after all keeps what it would have kept without the wait.
TEST(ClosingKey, AnyOneKeyEndsTheWaitAndTakesThePromptAway)
{
    const Screen alone = exitScreenAlone();
    for (const Key key : {U'0', U'x', U' ', U'\u00E9', kUnlistedKey}) {
        ScriptedDisplay display(std::u32string{key, U'a', U'b'});
        Console console(display);
        showExitScreen(console);
        awaitClosingKey(console);
        EXPECT_EQ(display.keysRead(), 1) << "key " << static_cast<unsigned>(key);
        EXPECT_TRUE(display.shown() == alone) << "key " << static_cast<unsigned>(key);
    }
}

// The console's input gone while it waits: the wait ends, as a key ends it.
TEST(ClosingKey, InputThatEndsEndsTheWait)
{
    ScriptedDisplay display;
    Console console(display);
    showExitScreen(console);
    EXPECT_NO_THROW(awaitClosingKey(console));
    EXPECT_EQ(display.keysRead(), 1);
}
