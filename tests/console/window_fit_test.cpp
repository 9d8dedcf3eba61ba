/*
 * Checks how an 80 by 25 screen is placed in a window of another size, and what is said when it
 * cannot be. fitWindow decides from the window's size and the lowest row in use whether the screen
 * is shown or a notice takes its place, and smallWindowNotice words that notice to suit the
 * window. WindowNotice joins the two over time: its update tells the caller what to write and when
 * to drop typed keys, and it holds a KeyGate shut while the notice is up.
 */
#include "console/window_fit.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.hpp"
#include "support/case_names.hpp"

namespace {

// A screen like a menu: text down to lastRow, the cursor where the screen
// waits for its key.
Screen screenDownTo(int lastRow, int cursorColumn, int cursorRow)
{
    Screen screen;
    // The lines are short, so even one on row 25 neither wraps nor scrolls. The cursor is placed
    // last and can stand on a row without text.
    for (int row = 1; row <= lastRow; ++row) {
        screen.moveCursor(1, row);
        screen.write("line " + std::to_string(row));
    }
    screen.moveCursor(cursorColumn, cursorRow);
    return screen;
}

// Row 25 holds only blanks, one of them on a blue background: a bar, not nothing.
Screen blueBlankOnRow25()
{
    Screen screen = screenDownTo(10, 1, 11);
    screen.setBackground(Colour::Blue);
    screen.moveCursor(40, 25);
    screen.put(U' ');
    // Colour and cursor are put back, so the one blue cell is all that sets this screen apart from
    // a ten-line one.
    screen.setBackground(Colour::Black);
    screen.moveCursor(1, 11);
    return screen;
}

// One window and what should be seen in it. The screen is given as a function, so it is built when
// the case runs and not while the list of cases is set up.
struct FitCase {
    const char* name;
    std::function<Screen()> screen;
    WindowSize window;
    int rows;       // 0: the notice
    int cursorRow;  // where the cursor is shown, when the screen is
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of FitCase;
// failures then print the case's name.
void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.name;
}

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, ShowsRowsThatFitOrTheNotice)
{
    const FitCase& c = GetParam();
    const WindowFit fit = fitWindow(c.screen(), c.window);
    EXPECT_EQ(fit.rows, c.rows);
    EXPECT_EQ(fit.showsScreen(), c.rows > 0);
    EXPECT_EQ(fit.keysAct(), c.rows > 0) << "no key acts while the notice is shown";
    // Cases that expect the notice carry a cursorRow of 0 as a filler, which is not compared.
    if (c.rows > 0) {
        EXPECT_EQ(fit.cursorRow, c.cursorRow);
    }
}

// Rows may be cut only while they are blank, and columns never. Text down to row 17 fits in 17
// rows, but text down to row 18 gives the notice. A cursor below the window is shown on its last
// row: row 25 becomes 24 in a window of 24 rows. A window of 79 columns gets the notice however
// tall it is, and a window without rows gets it even for a blank screen.
INSTANTIATE_TEST_SUITE_P(
    Windows, Fit,
    ::testing::Values(
        FitCase{"FullWindow", [] { return screenDownTo(25, 80, 25); }, {80, 25}, 25, 25},
        FitCase{"LargerWindowShowsTheScreenOnce", [] { return screenDownTo(25, 3, 7); }, {200, 60}, 25, 7},
        FitCase{"OneRowShortWithRow25Blank", [] { return screenDownTo(17, 22, 18); }, {80, 24}, 24, 18},
        FitCase{"CursorOnBlankRow25KeptOnRow24", [] { return screenDownTo(24, 1, 25); }, {80, 24}, 24, 24},
        FitCase{"TextOnRow25", [] { return screenDownTo(25, 1, 1); }, {80, 24}, 0, 0},
        FitCase{"ABlueBlankOnRow25IsSomethingToShow", blueBlankOnRow25, {80, 24}, 0, 0},
        FitCase{"ShortWindowHoldingEveryUsedRow", [] { return screenDownTo(17, 22, 18); }, {80, 17}, 17, 17},
        FitCase{"ShortWindowLosingARow", [] { return screenDownTo(18, 1, 19); }, {80, 17}, 0, 0},
        FitCase{"ClearedScreenInOneRow", [] { return Screen{}; }, {80, 1}, 1, 1},
        FitCase{"OneColumnNarrow", [] { return screenDownTo(5, 1, 6); }, {79, 40}, 0, 0},
        FitCase{"NarrowAndShort", [] { return screenDownTo(17, 22, 18); }, {60, 20}, 0, 0},
        FitCase{"NoRowsAtAll", [] { return Screen{}; }, {80, 0}, 0, 0}),
    byName<FitCase>);

TEST(LastRowInUse, IsTheLowestRowWithAnythingButBlanksOnBlack)
{
    EXPECT_EQ(lastRowInUse(Screen{}), 0);
    EXPECT_EQ(lastRowInUse(screenDownTo(17, 1, 25)), 17) << "the cursor alone uses no row";
    EXPECT_EQ(lastRowInUse(blueBlankOnRow25()), 25);
    Screen lastCell;
    // Column 79 leaves the cursor room to step on. A write that fills column 80 of row 25 scrolls,
    // which would leave the text on row 24.
    lastCell.moveCursor(79, 25);
    lastCell.put(U'z');
    EXPECT_EQ(lastRowInUse(lastCell), 25);
}

TEST(SmallWindowNotice, NamesTheSizeNeededTheWindowAndWhatToDo)
{
    // The menu uses 17 rows, yet the notice asks for 24, so the missing size is 80 - 60 = 20
    // columns and 24 - 20 = 4 rows.
    const Screen menu = screenDownTo(17, 22, 18);
    EXPECT_EQ(smallWindowNotice(menu, {60, 20}),
              (std::vector<std::string>{"This program needs 80 x 24.", "The window is 60 x 20.",
                                        "Please make the window 20 columns wider and 4 rows taller.",
                                        "The screen comes back when it fits.",
                                        "Until then keys do nothing; Ctrl-C ends the program."}))
        << "20 rows hold this menu, but not every screen of the program";
    EXPECT_EQ(smallWindowNotice(menu, {60, 10})[2],
              "Please make the window 20 columns wider and 14 rows taller.");
    // 40 rows are enough, so the rows go unmentioned, and a single column is named in the
    // singular.
    EXPECT_EQ(smallWindowNotice(menu, {79, 40})[2], "Please make the window 1 column wider.");
    // Text on row 25 raises the height asked for from 24 to 25.
    const Screen full = screenDownTo(25, 1, 1);
    EXPECT_EQ(smallWindowNotice(full, {80, 24})[0], "This program needs 80 x 25.");
    EXPECT_EQ(smallWindowNotice(full, {80, 24})[2], "Please make the window 1 row taller.");
}

TEST(SmallWindowNotice, ShortensToWhatATinyWindowHoldsSizeNeededFirst)
{
    const Screen menu = screenDownTo(17, 22, 18);
    // "60 columns wider and" is exactly 20 characters. With four rows to fill, the rest of that
    // sentence gives way to the closing line.
    EXPECT_EQ(smallWindowNotice(menu, {20, 4}),
              (std::vector<std::string>{"Needs 80 x 24", "Window 20 x 4", "60 columns wider and",
                                        "Back when it fits."}));
    // Eight columns hold just the first eight characters of "Needs 80 x 24"; with no rows the list
    // is empty.
    EXPECT_EQ(smallWindowNotice(menu, {8, 1}), std::vector<std::string>{"Needs 80"});
    EXPECT_EQ(smallWindowNotice(menu, {8, 0}), std::vector<std::string>{});
}

// Whatever the window, the notice never holds more lines than it has rows nor
// a line wider than it, so nothing wraps or scrolls its first line away.
TEST(SmallWindowNotice, NeverWrapsOrScrollsInAnyWindow)
{
    const Screen menu = screenDownTo(17, 22, 18);
    for (int columns = 1; columns <= 100; ++columns) {
        for (int rows = 1; rows <= 30; ++rows) {
            // Windows that show the screen have no notice to measure.
            if (fitWindow(menu, {columns, rows}).showsScreen()) {
                continue;
            }
            const auto lines = smallWindowNotice(menu, {columns, rows});
            ASSERT_LE(lines.size(), static_cast<std::size_t>(rows)) << columns << " x " << rows;
            ASSERT_FALSE(lines.empty()) << columns << " x " << rows;
            for (const std::string& line : lines) {
                ASSERT_LE(line.size(), static_cast<std::size_t>(columns)) << columns << " x " << rows;
                ASSERT_FALSE(line.empty()) << columns << " x " << rows;
            }
            const std::string_view first = lines.front();
            // "Needs 80 x 24" is 13 characters long. From that width on the first line must name
            // the whole size; in a narrower window it must be the beginning of that text, as
            // "Needs 80" is at 8 columns.
            const bool sizeFirst = columns >= 13 ? first.find("80 x 24") != std::string::npos
                                                 : std::string_view("Needs 80 x 24").starts_with(first);
            ASSERT_TRUE(sizeFirst) << columns << " x " << rows << ": " << first;
        }
    }
}

// One display's notice over a session of windows: written when it goes up
// and again only when it reads differently or what the window showed was
// lost; no key acts while it is up; the keys typed behind it are dropped
// once, when the screen is back.
TEST(WindowNotice, WritesOnlyWhatChangedAndDropsTheKeysTypedBehindIt)
{
    struct Step {
        const char* what;
        WindowSize window;
        bool lostFirst;  // forget() before the update
        bool writes;
        bool dropsKeys;
    };
    // The steps share one notice and depend on their order. The last window reads the same as the
    // notice written two windows earlier, but the screen has been up in between, so it must be
    // written again.
    const Step steps[] = {
        {"fits", {80, 25}, false, false, false},
        {"too small: written", {60, 20}, false, true, false},
        {"the same window: not written again", {60, 20}, false, false, false},
        {"another size: written", {70, 20}, false, true, false},
        {"lost: written though it reads the same", {70, 20}, true, true, false},
        {"fits again: the keys typed behind it dropped", {80, 24}, false, false, true},
        {"fits still: nothing to drop", {80, 24}, false, false, false},
        {"too small once more: written, though it reads as before", {70, 20}, false, true, false},
    };
    const Screen menu = screenDownTo(17, 22, 18);
    // The notice works on this gate, so the gate is declared first and outlives it. The test asks
    // the gate itself whether keys are let through.
    KeyGate gate;
    WindowNotice notice(gate);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.lostFirst) {
            // Forgetting must come before the update, which otherwise finds the same text still up
            // and writes nothing.
            notice.forget();
        }
        const WindowNotice::Step done = notice.update(menu, step.window);
        const bool fits = fitWindow(menu, step.window).showsScreen();
        EXPECT_EQ(done.fit.rows, fitWindow(menu, step.window).rows);
        // A null write means the window already shows what it should; ASSERT stops the test before
        // the text is compared if the two disagree.
        ASSERT_EQ(done.write != nullptr, step.writes);
        if (done.write != nullptr) {
            EXPECT_EQ(*done.write, smallWindowNotice(menu, step.window));
        }
        EXPECT_EQ(done.dropTypedKeys, step.dropsKeys);
        EXPECT_EQ(gate.admit(), fits) << "no key acts while the notice is up";
        EXPECT_EQ(gate.holds(KeyGate::Reason::SmallWindow), !fits);
    }
}

}  // namespace
