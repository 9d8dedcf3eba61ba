/*
 * Checks how a screen cell becomes a Windows console cell: its two colours become one attribute,
 * its character one UTF-16 unit, and consoleCell puts both in a CHAR_INFO. The first two tests pin
 * the attribute, by hand-picked pairs and then by all 256; the others pin the character and the
 * comparison of two finished cells. Only values are compared, so no console handle is needed.
 */
#include "console/windows/console_cells.hpp"

#include <gtest/gtest.h>

namespace {

// The console's colour bits, written out here: blue, green, red and
// intensity, for the foreground and, sixteen times higher, the background.
constexpr WORD kBlue = 0x1;
constexpr WORD kGreen = 0x2;
constexpr WORD kRed = 0x4;
constexpr WORD kBright = 0x8;

TEST(ConsoleCellsTest, AttributeIsTheConsolesOwnColourBits)
{
    struct Case {
        Colour foreground;
        Colour background;
        WORD attribute;
    };
    // A shift binds tighter than |, so in yellow on blue only kBlue moves up: 0xE | 0x10 = 0x1E.
    // The white background needs its parentheses to move all four bits.
    const Case cases[] = {
        {Colour::LightGrey, Colour::Black, kRed | kGreen | kBlue},
        {Colour::Yellow, Colour::Blue, static_cast<WORD>(kBright | kRed | kGreen | kBlue << 4U)},
        {Colour::LightRed, Colour::Black, kBright | kRed},
        {Colour::Brown, Colour::Red, static_cast<WORD>(kRed | kGreen | kRed << 4U)},
        {Colour::Cyan, Colour::White,
         static_cast<WORD>(kGreen | kBlue | (kBright | kRed | kGreen | kBlue) << 4U)},
        {Colour::Black, Colour::DarkGrey, static_cast<WORD>(kBright << 4U)},
        {Colour::LightMagenta, Colour::Green, static_cast<WORD>(kBright | kRed | kBlue | kGreen << 4U)},
    };
    for (const Case& c : cases) {
        const Cell cell{U'x', c.foreground, c.background};
        EXPECT_EQ(consoleAttribute(cell), c.attribute)
            << static_cast<int>(c.foreground) << " on " << static_cast<int>(c.background);
    }
}

TEST(ConsoleCellsTest, EveryColourPairHasItsOwnAttribute)
{
    for (int foreground = 0; foreground < 16; ++foreground) {
        for (int background = 0; background < 16; ++background) {
            const Cell cell{U' ', static_cast<Colour>(foreground), static_cast<Colour>(background)};
            // The foreground stays below 16, so no two pairs can meet: 14 on 1 gives 1 * 16 + 14 =
            // 30, or 0x1E.
            EXPECT_EQ(consoleAttribute(cell), background * 16 + foreground);
        }
    }
}

TEST(ConsoleCellsTest, CharactersOfOneUnitStayAndOthersShowAsReplacement)
{
    EXPECT_EQ(consoleCharacter(U'a'), L'a');
    EXPECT_EQ(consoleCharacter(U'\u00BB'), 0x00BB);  // the menus' arrow
    EXPECT_EQ(consoleCharacter(U'\uFFFD'), 0xFFFD);
    // Beyond U+FFFF a character needs two UTF-16 units, and a console cell holds one.
    EXPECT_EQ(consoleCharacter(U'\U0001F600'), 0xFFFD);
    // Half a surrogate pair is no character; the cast is needed because a literal may not name
    // one.
    EXPECT_EQ(consoleCharacter(static_cast<char32_t>(0xD800)), 0xFFFD);
}

TEST(ConsoleCellsTest, SameCellComparesCharacterAndAttribute)
{
    const CHAR_INFO a = consoleCell(Cell{U'a', Colour::White, Colour::Blue});
    EXPECT_TRUE(sameCell(a, consoleCell(Cell{U'a', Colour::White, Colour::Blue})));
    EXPECT_FALSE(sameCell(a, consoleCell(Cell{U'b', Colour::White, Colour::Blue})));
    EXPECT_FALSE(sameCell(a, consoleCell(Cell{U'a', Colour::Yellow, Colour::Blue})));
    EXPECT_FALSE(sameCell(a, consoleCell(Cell{U'a', Colour::White, Colour::Black})));
}

}  // namespace
