#include "console/frame_painter.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/program.hpp"
#include "console/console.hpp"
#include "console/random_source.hpp"
#include "console/screen.hpp"
#include "support/case_names.hpp"
#include "support/scripted_display.hpp"
#include "support/terminal_model.hpp"
#include "text/decimal.hpp"
#include "text/utf8.hpp"

namespace {

// The SGR codes of the sixteen PC colours, written out here rather than taken
// from the painter so that a wrong mapping shows.
constexpr std::array<int, 16> kForegroundCode = {30, 34, 32, 36, 31, 35, 33, 37,
                                                 90, 94, 92, 96, 91, 95, 93, 97};

int foregroundCode(Colour colour)
{
    return kForegroundCode[static_cast<int>(colour)];
}

int backgroundCode(Colour colour)
{
    return foregroundCode(colour) + 10;
}

int decimalLength(int number)
{
    return static_cast<int>(::decimalLength(static_cast<unsigned>(number)));
}

// A terminal showing leftovers of whatever ran before, in a window of the
// given rows. Cells the painter never wrote hold characters no screen has,
// so they cannot pass.
TerminalModel leftoverTerminal(unsigned seed, SgrRules rules = SgrRules::Xterm, int rows = Screen::kRows)
{
    TerminalModel terminal(Screen::kColumns, rows, rules);
    terminal.fillWithLeftovers(seed);
    return terminal;
}

// Feeds a frame to the terminal, failing the test on anything the painter
// may not send: only CUP, SGR colours (22 and 25 among them) and reset, ED 2
// and printable UTF-8; never a control byte, a position off the window, or a
// character past column 80, which would leave the painter at the mercy of
// the terminal's wrapping.
void feedFrame(TerminalModel& terminal, std::string_view frame)
{
    for (const char c : frame) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20U && byte != 0x1BU) || byte == 0x7FU) {
            ADD_FAILURE() << "control byte " << static_cast<int>(byte);
        }
    }
    const std::string before = terminal.oddities();
    terminal.feed(frame);
    EXPECT_EQ(terminal.oddities(), before) << "what a painter may not send";
}

// Whether the terminal's cell looks like the screen's cell, by the rule the
// painter keeps to.
bool showsCell(const TerminalModel& terminal, const ::Cell& wanted, int column, int row, bool underCursor)
{
    const auto shown = terminal.screenCell(column, row);
    return shown && looksAlike(*shown, wanted, underCursor);
}

// Whether the terminal shows the screen's rows that fit it, cursor included
// (kept on its last row when the screen's sits lower).
testing::AssertionResult shows(const TerminalModel& terminal, const Screen& screen)
{
    const int cursorRow = std::min(screen.cursorRow(), terminal.rows());
    for (int row = 1; row <= std::min(terminal.rows(), Screen::kRows); ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const ::Cell& want = screen.at(column, row);
            const bool underCursor = column == screen.cursorColumn() && row == cursorRow;
            if (!showsCell(terminal, want, column, row, underCursor)) {
                return testing::AssertionFailure()
                       << "cell " << column << "," << row << " shows "
                       << TerminalModel::describe(terminal.at(column, row)) << ", wanted "
                       << TerminalModel::describe({want.ch, static_cast<int>(want.foreground),
                                                   static_cast<int>(want.background)});
            }
        }
    }
    if (terminal.column() != screen.cursorColumn() || terminal.row() != cursorRow) {
        return testing::AssertionFailure() << "cursor at " << terminal.column() << "," << terminal.row()
                                           << ", wanted " << screen.cursorColumn() << "," << cursorRow;
    }
    return testing::AssertionSuccess();
}

// ESC [ row ; column H, leaving out a row or column of 1.
std::size_t cursorMoveBytes(int column, int row)
{
    return 3 + (row == 1 ? 0 : decimalLength(row)) + (column == 1 ? 0 : 1 + decimalLength(column));
}

// A foreground and a background as PC colours; below 0 when not one of them.
struct Colours {
    int foreground;
    int background;
};

// One colour's code in a colour change: its digits, and 22; or 25; before
// them when a normal colour follows a bright one.
std::size_t colourCodeBytes(int from, int to, int code)
{
    const bool brightToNormal = from >= 8 && to < 8;
    return static_cast<std::size_t>(decimalLength(code)) + (brightToNormal ? 3 : 0);
}

// ESC [ codes m, for the colours that change.
std::size_t colourChangeBytes(Colours from, Colours to)
{
    const bool foregroundChanges = to.foreground != from.foreground;
    const bool backgroundChanges = to.background != from.background;
    if (!foregroundChanges && !backgroundChanges) {
        return 0;
    }
    std::size_t bytes = 2 + 1;
    if (foregroundChanges) {
        bytes += colourCodeBytes(from.foreground, to.foreground,
                                 foregroundCode(static_cast<Colour>(to.foreground)));
    }
    if (backgroundChanges) {
        bytes += colourCodeBytes(from.background, to.background,
                                 backgroundCode(static_cast<Colour>(to.background)));
    }
    if (foregroundChanges && backgroundChanges) {
        ++bytes;  // the ; between them
    }
    return bytes;
}

// What a frame may cost at most: the character of every cell that does not
// look as wanted, the shortest cursor position before each run of such cells
// that the cursor is not already at, and a colour change wherever a cell's
// visible colours differ from those set before it (a normal colour after a
// bright one with its 22 or 25, which belong to that change); then the move
// to the screen's cursor.
std::size_t frameBudget(const TerminalModel& shown, const Screen& screen)
{
    std::size_t bytes = 0;
    int cursorColumn = shown.column();
    int cursorRow = shown.row();
    int foreground = shown.foreground();  // PC colours; below 0 when not one of them
    int background = shown.background();
    const auto move = [&](int column, int row) {
        if (column != cursorColumn || row != cursorRow) {
            bytes += cursorMoveBytes(column, row);
        }
    };
    for (int row = 1; row <= Screen::kRows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const ::Cell& cell = screen.at(column, row);
            const bool underCursor = column == screen.cursorColumn() && row == screen.cursorRow();
            if (showsCell(shown, cell, column, row, underCursor)) {
                continue;
            }
            move(column, row);
            const bool foregroundShows = cell.ch != U' ' || underCursor || foreground < 0;
            const int wantForeground = foregroundShows ? static_cast<int>(cell.foreground) : foreground;
            const int wantBackground = static_cast<int>(cell.background);
            bytes += colourChangeBytes({foreground, background}, {wantForeground, wantBackground});
            foreground = wantForeground;
            background = wantBackground;
            std::string utf8;
            appendUtf8(utf8, cell.ch);
            bytes += utf8.size();
            cursorColumn = column + 1;
            cursorRow = row;
        }
    }
    move(screen.cursorColumn(), screen.cursorRow());
    return bytes;
}

// The screens of a walk through the program: main menu, a region menu, a
// sub-area's screens, back to the region menu and the exit screen.
std::vector<Screen> walkScreens()
{
    ScriptedDisplay display(U"cblbx0", {.everyShow = true});
    Console console(display);
    Xoshiro256Random random(7);
    runProgram(console, random);
    return display.everyShow();
}

Screen drawn(const std::function<void(Screen&)>& draw)
{
    Screen screen;
    draw(screen);
    return screen;
}

void writeAt(Screen& screen, int column, int row, std::string_view text,
             Colour foreground = Colour::LightGrey, Colour background = Colour::Black)
{
    screen.setForeground(foreground);
    screen.setBackground(background);
    screen.moveCursor(column, row);
    screen.write(text);
    screen.setForeground(Colour::LightGrey);
    screen.setBackground(Colour::Black);
}

// A screen with a sprinkling of random cells, for pairs no one thought of.
Screen randomScreen(unsigned seed)
{
    std::mt19937 random(seed);
    constexpr std::u32string_view kCharacters = U" ab»½é─█";
    Screen screen;
    const int changes = static_cast<int>(random() % 400);
    for (int i = 0; i < changes; ++i) {
        screen.setForeground(static_cast<Colour>(random() % 3 == 0 ? random() % 16 : 7));
        screen.setBackground(static_cast<Colour>(random() % 5 == 0 ? random() % 16 : 0));
        screen.moveCursor(static_cast<int>(1 + random() % 80), static_cast<int>(1 + random() % 25));
        screen.put(kCharacters[random() % kCharacters.size()]);
    }
    screen.moveCursor(static_cast<int>(1 + random() % 80), static_cast<int>(1 + random() % 25));
    return screen;
}

struct FramePair {
    std::string name;
    std::optional<Screen> before;  // empty: the first frame on a terminal in any state
    Screen after;
};

std::vector<FramePair> framePairs()
{
    std::vector<FramePair> pairs;
    const std::vector<Screen> walk = walkScreens();
    pairs.push_back({"FirstFrame", std::nullopt, walk.front()});
    for (std::size_t i = 1; i < walk.size(); ++i) {
        pairs.push_back({"Walk" + std::to_string(i), walk[i - 1], walk[i]});
    }
    const Screen blank;
    pairs.push_back({"ShortGapSameColours", blank, drawn([](Screen& s) { writeAt(s, 10, 5, "A  B"); })});
    pairs.push_back({"GapOfWideCharacters", drawn([](Screen& s) { writeAt(s, 1, 3, "x»»»y"); }),
                     drawn([](Screen& s) { writeAt(s, 1, 3, "X»»»Y"); })});
    pairs.push_back({"GapInOtherColours", drawn([](Screen& s) { writeAt(s, 12, 7, "..", Colour::Yellow); }),
                     drawn([](Screen& s) {
                         writeAt(s, 10, 7, "a", Colour::LightRed);
                         writeAt(s, 12, 7, "..", Colour::Yellow);
                         writeAt(s, 14, 7, "b", Colour::LightRed);
                     })});
    pairs.push_back({"LongGap", blank, drawn([](Screen& s) { writeAt(s, 2, 9, "a                  b"); })});
    pairs.push_back({"ColumnEightyThenNextRow", blank, drawn([](Screen& s) {
                         writeAt(s, 79, 4, "pq");
                         writeAt(s, 1, 5, "r");
                     })});
    pairs.push_back({"LastCell", blank, drawn([](Screen& s) {
                         writeAt(s, 80, 25, "z", Colour::White, Colour::Red);
                         s.moveCursor(1, 1);
                     })});
    pairs.push_back({"ColoursOnly", drawn([](Screen& s) { writeAt(s, 1, 2, "same text"); }),
                     drawn([](Screen& s) { writeAt(s, 1, 2, "same text", Colour::Blue); })});
    pairs.push_back({"BlanksInAnotherForeground", drawn([](Screen& s) { writeAt(s, 1, 2, "menu"); }),
                     drawn([](Screen& s) {
                         s.setForeground(Colour::LightRed);
                         s.clear();
                         s.moveCursor(1, 3);
                         s.write("Animals, 3 Wolves");
                         s.moveCursor(1, 2);
                     })});
    pairs.push_back({"CursorOnly", blank, drawn([](Screen& s) { s.moveCursor(40, 12); })});
    pairs.push_back({"EveryCell", drawn([](Screen& s) {
                         s.setBackground(Colour::Cyan);
                         s.clear();
                     }),
                     drawn([](Screen& s) {
                         for (int i = 0; i < Screen::kColumns * Screen::kRows - 1; ++i) {
                             s.setForeground(static_cast<Colour>(i % 16));
                             s.put(U'─');
                         }
                     })});
    for (unsigned seed = 1; seed <= 40; ++seed) {
        pairs.push_back(
            {"Random" + std::to_string(seed), randomScreen(seed * 2), randomScreen(seed * 2 + 1)});
    }
    return pairs;
}

void PrintTo(const FramePair& pair, std::ostream* out)
{
    *out << pair.name;
}

class FramePainterPairs : public ::testing::TestWithParam<FramePair> {};

// From any screen to any screen: the terminal ends up showing exactly the new
// one, the frame costs no more than its changed cells need, and painting the
// same screen again sends nothing.
TEST_P(FramePainterPairs, PaintsOnlyWhatChanged)
{
    const FramePair& pair = GetParam();
    for (const SgrRules rules : {SgrRules::Xterm, SgrRules::LinuxConsole}) {
        SCOPED_TRACE(rules == SgrRules::Xterm ? "xterm" : "Linux console");
        TerminalModel terminal = leftoverTerminal(static_cast<unsigned>(pair.name.size()), rules);
        FramePainter painter;
        std::string frame;
        if (pair.before) {
            painter.paint(*pair.before, frame);
            feedFrame(terminal, frame);
            ASSERT_TRUE(shows(terminal, *pair.before));
            frame.clear();
            painter.paint(*pair.before, frame);
            EXPECT_EQ(frame, "") << "the same screen painted twice";
        }
        const std::size_t budget = frameBudget(terminal, pair.after);
        frame.clear();
        painter.paint(pair.after, frame);
        feedFrame(terminal, frame);
        EXPECT_TRUE(shows(terminal, pair.after));
        if (pair.before) {
            EXPECT_LE(frame.size(), budget) << "more than the changed cells, their moves and colours";
        }
        frame.clear();
        painter.paint(pair.after, frame);
        EXPECT_EQ(frame, "") << "the same screen painted twice";
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, FramePainterPairs, ::testing::ValuesIn(framePairs()), byName<FramePair>);

TEST(FramePainter, SendsAShortGapAgainInsteadOfMovingOverIt)
{
    FramePainter painter;
    std::string frame;
    painter.paint(Screen{}, frame);
    frame.clear();
    painter.paint(drawn([](Screen& s) {
                      writeAt(s, 10, 5, "A  B");
                      writeAt(s, 30, 5, "C");
                      s.moveCursor(1, 1);
                  }),
                  frame);
    EXPECT_EQ(frame, "\x1b[5;10HA  B\x1b[5;30HC\x1b[H");
}

TEST(FramePainter, LeavesBlanksInAnotherForegroundButNotUnderTheCursor)
{
    FramePainter painter;
    std::string frame;
    painter.paint(drawn([](Screen& s) { s.moveCursor(1, 5); }), frame);
    frame.clear();
    painter.paint(drawn([](Screen& s) {
                      s.setForeground(Colour::LightRed);
                      s.clear();
                      s.moveCursor(1, 5);
                  }),
                  frame);
    EXPECT_EQ(frame, "\x1b[91m \x1b[5H") << "only the blank under the cursor takes the new foreground";
}

TEST(FramePainter, AfterInvalidateClearsAndSendsEveryCell)
{
    const Screen screen = drawn([](Screen& s) { writeAt(s, 3, 3, "kept", Colour::Yellow, Colour::Blue); });
    FramePainter painter;
    std::string frame;
    painter.paint(screen, frame);
    painter.invalidate();
    frame.clear();
    painter.paint(screen, frame);
    EXPECT_EQ(frame.rfind("\x1b[0m\x1b[2J", 0), 0U) << "starts from a cleared terminal";
    TerminalModel terminal = leftoverTerminal(99);
    feedFrame(terminal, frame);
    EXPECT_TRUE(shows(terminal, screen)) << "a terminal in any state";
}

// A window one row short: the frame fills its 24 rows and never moves to
// row 25, not even for the cursor, which waits on row 24; once the window
// has its 25 rows again, row 25 is sent too.
TEST(FramePainter, PaintsTheRowsAShortWindowHasAndNoMore)
{
    const Screen first = drawn([](Screen& s) {
        writeAt(s, 1, 1, "top", Colour::Yellow, Colour::Blue);
        writeAt(s, 1, 24, "last row of the window", Colour::LightRed);
        s.moveCursor(5, 25);
    });
    const WindowFit fit = fitWindow(first, {80, 24});
    ASSERT_EQ(fit.rows, 24);
    FramePainter painter;
    std::string frame;
    painter.paint(first, fit, frame);
    TerminalModel window = leftoverTerminal(5, SgrRules::Xterm, 24);
    feedFrame(window, frame);
    EXPECT_TRUE(shows(window, first));

    const Screen second = drawn([](Screen& s) {
        writeAt(s, 1, 1, "top", Colour::Yellow, Colour::Blue);
        writeAt(s, 1, 24, "changed", Colour::Green);
        s.moveCursor(80, 25);
    });
    frame.clear();
    painter.paint(second, fitWindow(second, {80, 24}), frame);
    feedFrame(window, frame);
    EXPECT_TRUE(shows(window, second));
    frame.clear();
    painter.paint(second, fitWindow(second, {80, 24}), frame);
    EXPECT_EQ(frame, "") << "the same screen painted twice";

    const Screen third = drawn([](Screen& s) {
        writeAt(s, 1, 1, "top", Colour::Yellow, Colour::Blue);
        writeAt(s, 1, 25, "row 25", Colour::White, Colour::Red);
        s.moveCursor(1, 1);
    });
    frame.clear();
    painter.paint(third, fitWindow(third, {80, 25}), frame);
    TerminalModel full = leftoverTerminal(6);
    feedFrame(full, frame);
    EXPECT_TRUE(shows(full, third)) << "every row, the 25th too";
}

// The frames of a walk through the program, replayed on the Linux console and
// on xterm: every cell shows the same colours on both, the screen's own.
TEST(FramePainter, TheLinuxConsoleAndXtermShowTheSameColoursInEveryCell)
{
    TerminalModel xterm = leftoverTerminal(11, SgrRules::Xterm);
    TerminalModel linuxConsole = leftoverTerminal(11, SgrRules::LinuxConsole);
    FramePainter painter;
    int frameNumber = 0;
    for (const Screen& screen : walkScreens()) {
        SCOPED_TRACE("frame " + std::to_string(++frameNumber));
        std::string frame;
        painter.paint(screen, frame);
        feedFrame(xterm, frame);
        feedFrame(linuxConsole, frame);
        ASSERT_TRUE(shows(xterm, screen));
        ASSERT_TRUE(shows(linuxConsole, screen));
        for (int row = 1; row <= Screen::kRows; ++row) {
            for (int column = 1; column <= Screen::kColumns; ++column) {
                ASSERT_EQ(linuxConsole.at(column, row), xterm.at(column, row)) << column << "," << row;
            }
        }
    }
}

// A normal colour after a bright one ends the Linux console's bold (22) or
// blink (25) in the same colour change; after a normal one it needs neither.
TEST(FramePainter, ANormalColourAfterABrightOneEndsBoldOrBlink)
{
    FramePainter painter;
    std::string frame;
    painter.paint(Screen{}, frame);
    frame.clear();
    painter.paint(drawn([](Screen& s) {
                      writeAt(s, 1, 1, "Y", Colour::Yellow, Colour::LightRed);
                      writeAt(s, 2, 1, "B", Colour::Blue, Colour::Red);
                      writeAt(s, 3, 1, "G", Colour::Green, Colour::Red);
                      writeAt(s, 4, 1, "W", Colour::White, Colour::Red);
                      writeAt(s, 5, 1, "C", Colour::Cyan, Colour::Red);
                      s.moveCursor(1, 2);
                  }),
                  frame);
    EXPECT_EQ(frame, "\x1b[93;101mY\x1b[22;34;25;41mB\x1b[32mG\x1b[97mW\x1b[22;36mC\x1b[2H");
}

// The model's own rules, as a Linux virtual console shows them: 93 then 34
// leaves the blue bright; 22;34 is plain blue.
TEST(TerminalModel, TheLinuxConsoleKeepsBoldThroughANormalColour)
{
    for (const SgrRules rules : {SgrRules::Xterm, SgrRules::LinuxConsole}) {
        TerminalModel terminal = leftoverTerminal(3, rules);
        feedFrame(terminal, "\x1b[0m\x1b[2J\x1b[H\x1b[93mY\x1b[34mB\x1b[22;34mC\x1b[104;41mR\x1b[25;41mS");
        const bool linux = rules == SgrRules::LinuxConsole;
        EXPECT_EQ(terminal.at(1, 1).foreground, static_cast<int>(Colour::Yellow));
        EXPECT_EQ(terminal.at(2, 1).foreground, static_cast<int>(linux ? Colour::LightBlue : Colour::Blue));
        EXPECT_EQ(terminal.at(3, 1).foreground, static_cast<int>(Colour::Blue));
        EXPECT_EQ(terminal.at(4, 1).background, static_cast<int>(linux ? Colour::LightRed : Colour::Red));
        EXPECT_EQ(terminal.at(5, 1).background, static_cast<int>(Colour::Red));
    }
}

// Without colours: the characters and the cursor as ever, in the terminal's
// own colours; a change of colour alone sends nothing.
TEST(FramePainter, WithoutColoursSetsNoColourAndSendsNoColourChange)
{
    const Screen coloured = drawn([](Screen& s) {
        writeAt(s, 1, 1, "Commands", Colour::Yellow, Colour::Blue);
        writeAt(s, 1, 3, "a » Eryn Vorn", Colour::Blue);
        s.moveCursor(5, 4);
    });
    FramePainter painter(false);
    std::string frame;
    painter.paint(coloured, frame);
    ASSERT_EQ(frame.rfind("\x1b[0m\x1b[2J\x1b[HCommands", 0), 0U) << frame;
    for (auto at = frame.find("\x1b[", 1); at != std::string::npos; at = frame.find("\x1b[", at + 1)) {
        const auto final = frame.find_first_not_of("0123456789;", at + 2);
        EXPECT_NE(frame[final], 'm') << "a colour set after the reset, at byte " << at;
    }
    EXPECT_NE(frame.find("\x1b[3Ha » Eryn Vorn"), std::string::npos);
    EXPECT_TRUE(frame.ends_with("\x1b[4;5H"));
    frame.clear();
    painter.paint(drawn([](Screen& s) {
                      writeAt(s, 1, 1, "Commands", Colour::LightRed, Colour::Black);
                      writeAt(s, 1, 3, "a » Eryn Vorn", Colour::White, Colour::Green);
                      s.moveCursor(5, 4);
                  }),
                  frame);
    EXPECT_EQ(frame, "");
}

}  // namespace
