/*
 * Checks the text screen as a grid of 80 by 25 cells, with columns and rows counted from 1, and
 * then the console that writes to it. The Screen tests follow the cursor through wrapping, line
 * ends and scrolling, and read cells back for characters and colours. The Console tests use a
 * scripted display, which supplies the keys and records what was shown.
 */
#include "console/screen.hpp"

#include <gtest/gtest.h>

#include "console/console.hpp"
#include "support/scripted.hpp"

TEST(Screen, EightyCharactersThenLineEndLeavesNextRowEmpty)
{
    Screen screen;
    // The 80th character wraps at once, leaving the cursor on row 2; the line end then moves on to
    // row 3, so row 2 stays empty.
    screen.write(std::string(80, 'x'));
    EXPECT_EQ(screen.cursorColumn(), 1);
    EXPECT_EQ(screen.cursorRow(), 2);
    screen.endLine();
    screen.write("next");
    EXPECT_EQ(trimmedRow(screen, 2), "");
    EXPECT_EQ(trimmedRow(screen, 3), "next");
}

TEST(Screen, WritingPastColumnEightyWrapsToNextRow)
{
    Screen screen;
    screen.write(std::string(79, '-') + "ab");
    EXPECT_EQ(screen.at(80, 1).ch, U'a');
    EXPECT_EQ(screen.at(1, 2).ch, U'b');
    EXPECT_EQ(screen.cursorColumn(), 2);
}

TEST(Screen, LineEndOnLastRowScrollsAndLosesTopRow)
{
    Screen screen;
    for (int row = 1; row <= Screen::kRows; ++row) {
        screen.write("row " + std::to_string(row));
        // A line end after row 25 would scroll too early; the one under test comes after the loop.
        if (row < Screen::kRows) {
            screen.endLine();
        }
    }
    // Set just before the scroll, so blue can reach row 25 only through the blank row that
    // scrolling adds.
    screen.setBackground(Colour::Blue);
    screen.endLine();
    EXPECT_EQ(trimmedRow(screen, 1), "row 2");
    EXPECT_EQ(trimmedRow(screen, 24), "row 25");
    EXPECT_EQ(trimmedRow(screen, 25), "");
    EXPECT_EQ(screen.cursorRow(), 25);
    EXPECT_EQ(screen.cursorColumn(), 1);
    EXPECT_EQ(screen.at(1, 25).background, Colour::Blue) << "the new row is blank in the current colours";
}

TEST(Screen, WrapOnLastRowScrolls)
{
    Screen screen;
    screen.moveCursor(1, 25);
    // Filling column 80 of row 25 scrolls without a line end, so the text is found on row 24.
    screen.write(std::string(80, 'z'));
    EXPECT_EQ(trimmedRow(screen, 24), std::string(80, 'z'));
    EXPECT_EQ(screen.cursorRow(), 25);
}

TEST(Screen, ClearKeepsCurrentColours)
{
    Screen screen;
    screen.setForeground(Colour::LightRed);
    screen.write("abc");
    screen.clear();
    EXPECT_EQ(screen.foreground(), Colour::LightRed);
    EXPECT_EQ(screen.at(1, 1), (Cell{U' ', Colour::LightRed, Colour::Black}));
    screen.write("d");
    EXPECT_EQ(screen.at(1, 1).foreground, Colour::LightRed);
}

TEST(Screen, CountsCharactersNotBytes)
{
    Screen screen;
    // In UTF-8 this is 18 bytes but 11 characters, so the cursor ends in column 12.
    screen.write("a » ½ üáúóï");
    EXPECT_EQ(screen.at(3, 1).ch, U'»');
    EXPECT_EQ(screen.at(5, 1).ch, U'½');
    EXPECT_EQ(screen.at(11, 1).ch, U'ï');
    EXPECT_EQ(screen.cursorColumn(), 12);
    EXPECT_EQ(cellCount("a » ½ üáúóï"), 11U);
}

TEST(Console, WriteNumberHasNoLeadingBlanksOrZeros)
{
    ScriptedDisplay display;
    Console console(display);
    // Zero must still give one digit, and 4294967295 is the largest 32-bit value.
    for (const unsigned number : {0U, 7U, 10U, 999U, 4294967295U}) {
        console.writeNumber(number);
        console.writeText("|");
    }
    EXPECT_EQ(trimmedRow(console.screen(), 1), "0|7|10|999|4294967295|");
}

TEST(Console, ShowsTheScreenBeforeWaitingForAKeyOrATone)
{
    ScriptedDisplay display(U"x");
    Console console(display);
    console.writeText("before the key");
    // Nothing here asks for the screen to be shown, so readKey, and playTone below, must do that
    // themselves.
    EXPECT_EQ(console.readKey(), U'x');
    EXPECT_EQ(trimmedRow(display.shown(), 1), "before the key");
    console.writeText(" and the tone");
    console.playTone(420, 190);
    ASSERT_EQ(display.tones().size(), 1U);
    EXPECT_EQ(trimmedRow(display.tones()[0].shown, 1), "before the key and the tone");
}
