/*
 * Runs each entry case the suites instantiate: it scripts the number to be drawn, renders the
 * entry, then checks the draw, the listed rows, the cursor and any rows shared with another entry.
 * The same ScriptedRandom serves rendering and the draw check, so the number must be pushed before
 * the entry is shown.
 */
#include "support/entry_cases.hpp"

#include <string>

#include <gtest/gtest.h>

#include "support/entry_screen.hpp"
#include "support/scripted.hpp"

namespace {

// An entry on the encounter screen, drawing from `random`, which must hand
// out every number scripted for it.
Screen shownWith(const EncounterEntry& entry, ScriptedRandom& random)
{
    const Screen screen = entryOnEncounterScreen(entry, random);
    EXPECT_EQ(random.remaining(), 0U) << entry.key << " drew fewer numbers than scripted";
    return screen;
}

void expectNumberDrawn(const NumberAppearing& number, const ScriptedRandom& random)
{
    // A highest of 0 marks a case without a number.
    if (number.highest == 0) {
        EXPECT_TRUE(random.draws().empty()) << "an entry without a number drew one";
        return;
    }
    // Stops this helper before draws()[0] is read from an empty list; the calling test still goes
    // on.
    ASSERT_EQ(random.draws().size(), 1U);
    EXPECT_EQ(random.draws()[0].lo, number.lowest);
    EXPECT_EQ(random.draws()[0].hi, number.highest);
}

void expectSameRows(const Screen& screen, const SameRows& same)
{
    const EncounterEntry& other = *same.other;
    SCOPED_TRACE("same rows as " + std::string(other.key));
    // Zero means "not given": first 5 alone compares row 5 with row 5, while first 5, last 7,
    // otherFirst 9 compares rows 5-7 with 9-11.
    const int last = same.last == 0 ? same.first : same.last;
    const int otherFirst = same.otherFirst == 0 ? same.first : same.otherFirst;
    ASSERT_LE(same.first, last) << "a range of shared rows that holds no row";

    ScriptedRandom otherRandom;
    // A number pushed for an entry that draws none would be left over and fail in shownWith.
    if (same.otherNumber) {
        otherRandom.push(*same.otherNumber);
    } else if (other.showsNumber()) {
        otherRandom.push(other.countMin);
    }
    const Screen otherScreen = shownWith(other, otherRandom);

    for (int row = same.first; row <= last; ++row) {
        const int otherRow = otherFirst + (row - same.first);
        const std::string otherText = trimmedRow(otherScreen, otherRow);
        // Two empty rows would match each other and prove nothing.
        EXPECT_NE(otherText, "") << "row " << otherRow << " there is empty: nothing to compare";
        EXPECT_NE(trimmedRow(screen, row), "") << "row " << row << " is meant to hold a shared line";
        EXPECT_EQ(trimmedRow(screen, row), std::string(same.prefix) + otherText)
            << "row " << row << " against row " << otherRow;
    }
}

}  // namespace

TEST_P(EntryCaseTest, ShowsItsRows)
{
    const EntryCase& given = GetParam();
    const NumberAppearing& number = given.number;

    ScriptedRandom random;
    if (number.highest != 0) {
        random.push(number.shown);
    }
    const Screen screen = shownWith(*given.entry, random);

    expectNumberDrawn(number, random);
    for (const ScreenRow& expected : given.rows) {
        EXPECT_EQ(trimmedRow(screen, expected.row), expected.text) << "row " << expected.row;
    }
    // With cursorRow left at 0 the column goes unchecked too.
    if (given.cursorRow != 0) {
        EXPECT_EQ(screen.cursorRow(), given.cursorRow);
        EXPECT_EQ(screen.cursorColumn(), given.cursorColumn);
    }
    for (const SameRows& same : given.same) {
        expectSameRows(screen, same);
    }
}
