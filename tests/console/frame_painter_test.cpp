#include "console/frame_painter.hpp"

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

// A tiny terminal that understands only what the painter may send: CUP, SGR
// colours and reset, ED 2 and printable UTF-8. Anything else, a position off
// the screen, or a character written past column 80 (which would leave the
// painter at the mercy of the terminal's wrapping) fails the test. Cells the
// painter never wrote hold values no screen has, so they cannot pass.
class TinyTerminal {
public:
    struct Cell {
        char32_t ch;
        int foreground;  // SGR code; -1 for the terminal's own colour
        int background;
        friend bool operator==(const Cell&, const Cell&) = default;
    };

    // A terminal showing leftovers of whatever ran before.
    explicit TinyTerminal(unsigned seed)
    {
        std::mt19937 random(seed);
        for (Cell& cell : cells_) {
            cell = {static_cast<char32_t>(U'!' + random() % 90), static_cast<int>(30 + random() % 8),
                    static_cast<int>(40 + random() % 8)};
        }
        column_ = static_cast<int>(1 + random() % 80);
        row_ = static_cast<int>(1 + random() % 25);
        foreground_ = static_cast<int>(90 + random() % 8);
        background_ = static_cast<int>(100 + random() % 8);
    }

    void feed(std::string_view bytes)
    {
        while (!bytes.empty()) {
            if (bytes.front() == '\x1b') {
                bytes.remove_prefix(1);
                control(bytes);
            } else if (static_cast<unsigned char>(bytes.front()) < 0x20U) {
                ADD_FAILURE() << "control byte " << static_cast<int>(bytes.front());
                bytes.remove_prefix(1);
            } else {
                print(takeUtf8(bytes));
            }
        }
    }

    // Whether the terminal shows the screen, cursor included. A blank shows
    // only its background, so its foreground may be any, except under the
    // cursor, which some terminals draw in the cell's foreground.
    [[nodiscard]] testing::AssertionResult shows(const Screen& screen) const
    {
        for (int row = 1; row <= Screen::kRows; ++row) {
            for (int column = 1; column <= Screen::kColumns; ++column) {
                const bool underCursor = column == screen.cursorColumn() && row == screen.cursorRow();
                if (!looksLike(at(column, row), screen.at(column, row), underCursor)) {
                    return testing::AssertionFailure()
                           << "cell " << column << "," << row << " shows " << describe(at(column, row))
                           << ", wanted " << describe(wanted(screen.at(column, row)));
                }
            }
        }
        if (column_ != screen.cursorColumn() || row_ != screen.cursorRow()) {
            return testing::AssertionFailure() << "cursor at " << column_ << "," << row_ << ", wanted "
                                               << screen.cursorColumn() << "," << screen.cursorRow();
        }
        return testing::AssertionSuccess();
    }

    static Cell wanted(const ::Cell& cell)
    {
        return {cell.ch, foregroundCode(cell.foreground), backgroundCode(cell.background)};
    }

    static bool looksLike(const Cell& shown, const ::Cell& cell, bool underCursor)
    {
        const Cell want = wanted(cell);
        if (want.ch == U' ' && !underCursor) {
            return shown.ch == U' ' && shown.background == want.background;
        }
        return shown == want;
    }

    static std::string describe(const Cell& cell)
    {
        return "U+" + std::to_string(cell.ch) + " in " + std::to_string(cell.foreground) + "/" +
               std::to_string(cell.background);
    }

    [[nodiscard]] const Cell& at(int column, int row) const { return cells_[index(column, row)]; }
    [[nodiscard]] int column() const { return column_; }
    [[nodiscard]] int row() const { return row_; }
    [[nodiscard]] int foreground() const { return foreground_; }
    [[nodiscard]] int background() const { return background_; }

private:
    static int index(int column, int row) { return (row - 1) * Screen::kColumns + (column - 1); }

    void control(std::string_view& bytes)
    {
        if (bytes.empty() || bytes.front() != '[') {
            ADD_FAILURE() << "an escape that is not a control sequence";
            return;
        }
        bytes.remove_prefix(1);
        std::vector<int> params{0};
        while (!bytes.empty() &&
               (std::isdigit(static_cast<unsigned char>(bytes.front())) || bytes.front() == ';')) {
            if (bytes.front() == ';') {
                params.push_back(0);
            } else {
                params.back() = params.back() * 10 + (bytes.front() - '0');
            }
            bytes.remove_prefix(1);
        }
        if (bytes.empty()) {
            ADD_FAILURE() << "a control sequence cut short";
            return;
        }
        const char final = bytes.front();
        bytes.remove_prefix(1);
        if (final == 'H') {
            moveCursor(params);
        } else if (final == 'm') {
            setColours(params);
        } else if (final == 'J' && params == std::vector<int>{2}) {
            cells_.fill(Cell{0, -1, -1});
        } else {
            ADD_FAILURE() << "a control sequence ending in " << final;
        }
    }

    void moveCursor(const std::vector<int>& params)
    {
        const int row = params[0] == 0 ? 1 : params[0];
        const int column = params.size() < 2 || params[1] == 0 ? 1 : params[1];
        if (params.size() > 2 || row > Screen::kRows || column > Screen::kColumns) {
            ADD_FAILURE() << "cursor moved off the screen";
            return;
        }
        row_ = row;
        column_ = column;
    }

    void setColours(const std::vector<int>& params)
    {
        for (const int code : params) {
            if (code == 0) {
                foreground_ = -1;
                background_ = -1;
            } else if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97)) {
                foreground_ = code;
            } else if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107)) {
                background_ = code;
            } else {
                ADD_FAILURE() << "SGR " << code;
            }
        }
    }

    void print(char32_t ch)
    {
        if (column_ > Screen::kColumns) {
            ADD_FAILURE() << "a character written past column 80 of row " << row_;
            return;
        }
        cells_[index(column_, row_)] = {ch, foreground_, background_};
        ++column_;
    }

    std::array<Cell, Screen::kColumns * Screen::kRows> cells_{};
    int column_ = 1;
    int row_ = 1;
    int foreground_ = -1;
    int background_ = -1;
};

int decimalLength(int number)
{
    return number >= 100 ? 3 : number >= 10 ? 2 : 1;
}

// What a frame may cost at most: the character of every cell that does not
// look as wanted, the shortest cursor position before each run of such cells
// that the cursor is not already at, and a colour change wherever a cell's
// visible colours differ from those set before it; then the move to the
// screen's cursor.
std::size_t frameBudget(const TinyTerminal& shown, const Screen& screen)
{
    std::size_t bytes = 0;
    int cursorColumn = shown.column();
    int cursorRow = shown.row();
    int foreground = shown.foreground();
    int background = shown.background();
    const auto move = [&](int column, int row) {
        if (column != cursorColumn || row != cursorRow) {
            bytes += 3 + (row == 1 ? 0 : decimalLength(row)) + (column == 1 ? 0 : 1 + decimalLength(column));
        }
    };
    for (int row = 1; row <= Screen::kRows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const ::Cell& cell = screen.at(column, row);
            const bool underCursor = column == screen.cursorColumn() && row == screen.cursorRow();
            if (TinyTerminal::looksLike(shown.at(column, row), cell, underCursor)) {
                continue;
            }
            move(column, row);
            const bool foregroundShows = cell.ch != U' ' || underCursor || foreground < 0;
            const int wantForeground = foregroundShows ? foregroundCode(cell.foreground) : foreground;
            const int wantBackground = backgroundCode(cell.background);
            const bool foregroundChanges = wantForeground != foreground;
            const bool backgroundChanges = wantBackground != background;
            if (foregroundChanges || backgroundChanges) {
                bytes += 3 + (foregroundChanges ? decimalLength(wantForeground) : 0) +
                         (backgroundChanges ? decimalLength(wantBackground) : 0) +
                         (foregroundChanges && backgroundChanges ? 1 : 0);
            }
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

// Records every screen the program shows, with keys from a list.
class RecordingDisplay final : public Display {
public:
    explicit RecordingDisplay(std::u32string_view keys) : keys_(keys) {}

    void show(const Screen& screen) override { shown_.push_back(screen); }
    Key readKey(const Screen&) override
    {
        if (keys_.empty()) {
            throw InputEnded{};
        }
        const Key key = keys_.front();
        keys_.remove_prefix(1);
        return key;
    }
    void playTone(int, int) override {}

    [[nodiscard]] const std::vector<Screen>& shown() const { return shown_; }

private:
    std::u32string_view keys_;
    std::vector<Screen> shown_;
};

// The screens of a walk through the program: main menu, a region menu, a
// sub-area's screens, back to the region menu and the exit screen.
std::vector<Screen> walkScreens()
{
    RecordingDisplay display(U"cblbx0");
    Console console(display);
    Xoshiro256Random random(7);
    runProgram(console, random);
    return display.shown();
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
    TinyTerminal terminal(static_cast<unsigned>(pair.name.size()));
    FramePainter painter;
    std::string frame;
    if (pair.before) {
        painter.paint(*pair.before, frame);
        terminal.feed(frame);
        ASSERT_TRUE(terminal.shows(*pair.before));
        frame.clear();
        painter.paint(*pair.before, frame);
        EXPECT_EQ(frame, "") << "the same screen painted twice";
    }
    const std::size_t budget = frameBudget(terminal, pair.after);
    frame.clear();
    painter.paint(pair.after, frame);
    terminal.feed(frame);
    EXPECT_TRUE(terminal.shows(pair.after));
    if (pair.before) {
        EXPECT_LE(frame.size(), budget) << "more than the changed cells, their moves and colours";
    }
    frame.clear();
    painter.paint(pair.after, frame);
    EXPECT_EQ(frame, "") << "the same screen painted twice";
}

INSTANTIATE_TEST_SUITE_P(Frames, FramePainterPairs, ::testing::ValuesIn(framePairs()),
                         [](const auto& info) { return info.param.name; });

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
    TinyTerminal terminal(99);
    terminal.feed(frame);
    EXPECT_TRUE(terminal.shows(screen)) << "a terminal in any state";
}

}  // namespace
