/*
 * Runs WindowsConsole on a real console and on pipes. The console tests start from the fixture's
 * 100 x 60 buffer, draw through the display and read cells, cursor and modes back from the console
 * itself. Where a display stands in its own braces, the checks after them are of what its
 * destructor did. Keys are queued before readKey is called, or pushed from a second thread when
 * readKey must be found waiting. In the pipe tests the output is compared byte for byte and the
 * keys are decoded from bytes.
 */
#include "console/windows/windows_console.hpp"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "console/frame_painter.hpp"
#include "console/window_fit.hpp"
#include "console/windows/console_cells.hpp"
#include "console_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class WindowsConsoleTest : public ConsoleTest {
protected:
    // Fails the test where the console's window, from window's top-left,
    // does not show rows 1 to rows of screen exactly.
    void expectShows(const Screen& screen, SHORT left, SHORT top, int rows = Screen::kRows) const
    {
        // Counts every wrong cell but prints only the first five: ++wrong runs only for a cell
        // that differs, and the total fails the test at the end.
        int wrong = 0;
        for (int row = 1; row <= rows; ++row) {
            for (int column = 1; column <= Screen::kColumns; ++column) {
                // Screen positions count from 1 and buffer positions from 0, hence the - 1: column
                // 1 with left 10 is buffer column 10.
                const CHAR_INFO shown =
                    cellAt(static_cast<SHORT>(left + column - 1), static_cast<SHORT>(top + row - 1));
                const CHAR_INFO wanted = consoleCell(screen.at(column, row));
                if (!sameCell(shown, wanted) && ++wrong <= 5) {
                    ADD_FAILURE() << "column " << column << ", row " << row << ": shows U+" << std::hex
                                  << unsigned{shown.Char.UnicodeChar} << " in " << shown.Attributes
                                  << ", not U+" << unsigned{wanted.Char.UnicodeChar} << " in "
                                  << wanted.Attributes;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    [[nodiscard]] COORD cursorPosition() const { return bufferInfo().dwCursorPosition; }
};

TEST_F(WindowsConsoleTest, ShowsEveryCellInItsColoursWhereTheWindowIs)
{
    // The window's edges are inclusive: rows 10 to 34 are 25 rows, so the screen's row 1 belongs
    // in buffer row 10.
    ASSERT_TRUE(resizeConsole(kBufferColumns, kBufferRows, SMALL_RECT{0, 10, 79, 34}));
    const Screen screen = colourfulScreen();
    {
        WindowsConsole console(in_, out_);
        console.show(screen);
        expectShows(screen, 0, 10);
        // The screen's cursor is at column 33, row 7: 33 - 1 = 32 across, and 10 + 7 - 1 = 16
        // down.
        EXPECT_EQ(cursorPosition().X, 32);
        EXPECT_EQ(cursorPosition().Y, 16);
        // SetUp hid the cursor, so it is the display that turned it on.
        EXPECT_TRUE(cursorInfo().bVisible);
        // Above the window the buffer is untouched.
        EXPECT_EQ(charAt(5, 9), unsigned{'.'});
    }
    // What was drawn stays after the end, and so does the cursor.
    expectShows(screen, 0, 10);
    EXPECT_EQ(cursorPosition().Y, 16);
}

TEST_F(WindowsConsoleTest, WithoutColoursEveryCellIsInTheConsolesOwnColours)
{
    const Screen screen = colourfulScreen();
    WindowsConsole console(in_, out_, false);
    console.show(screen);
    int wrong = 0;
    for (int row = 1; row <= Screen::kRows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const CHAR_INFO shown = cellAt(static_cast<SHORT>(column - 1), static_cast<SHORT>(row - 1));
            // The prompt's colours differ from the 0x07 the fixture filled the buffer with, so a
            // cell the display never wrote counts as wrong too.
            if ((shown.Char.UnicodeChar != consoleCharacter(screen.at(column, row).ch) ||
                 shown.Attributes != kPromptAttributes) &&
                ++wrong <= 5) {
                ADD_FAILURE() << "column " << column << ", row " << row << ": U+" << std::hex
                              << unsigned{shown.Char.UnicodeChar} << " in " << shown.Attributes;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(WindowsConsoleTest, ClearsTheRestOfTheWindowInTheConsolesColours)
{
    // A window of 90 x 30, which leaves ten columns to the right of the screen and five rows below
    // it.
    ASSERT_TRUE(resizeConsole(kBufferColumns, kBufferRows, SMALL_RECT{0, 0, 89, 29}));
    WindowsConsole console(in_, out_);
    console.show(Screen{});
    // One cell right of the screen, one below it, and one in the window's last row but beyond its
    // right edge at column 89: the clearing goes over the buffer's whole width.
    for (const COORD cell : {COORD{85, 3}, COORD{5, 27}, COORD{99, 29}}) {
        EXPECT_EQ(charAt(cell.X, cell.Y), unsigned{' '}) << cell.X << ", " << cell.Y;
        EXPECT_EQ(cellAt(cell.X, cell.Y).Attributes, kPromptAttributes) << cell.X << ", " << cell.Y;
    }
    EXPECT_EQ(charAt(0, 30), unsigned{'.'});  // below the window
}

TEST_F(WindowsConsoleTest, LaterFramesWriteOnlyWhatChanged)
{
    Screen screen = colourfulScreen();
    WindowsConsole console(in_, out_);
    console.show(screen);
    // Marks the console shows that the program does not know of: a frame
    // that wrote beyond what changed would cover them.
    putCell(0, 0, L'!', 0x4F);
    putCell(79, 24, L'!', 0x4F);
    putCell(10, 2, L'!', 0x4F);
    screen.setForeground(Colour::Yellow);
    screen.setBackground(Colour::Red);
    screen.moveCursor(20, 10);
    screen.write("xy");
    screen.moveCursor(40, 12);
    screen.put(U'z');
    console.show(screen);
    EXPECT_EQ(charAt(0, 0), unsigned{'!'});
    EXPECT_EQ(charAt(79, 24), unsigned{'!'});
    EXPECT_EQ(charAt(10, 2), unsigned{'!'});
    // The marks have done their part; the cells they covered are put back by hand so that the
    // whole screen can be compared.
    putCell(0, 0, consoleCell(screen.at(1, 1)).Char.UnicodeChar, consoleCell(screen.at(1, 1)).Attributes);
    putCell(79, 24, consoleCell(screen.at(80, 25)).Char.UnicodeChar,
            consoleCell(screen.at(80, 25)).Attributes);
    putCell(10, 2, consoleCell(screen.at(11, 3)).Char.UnicodeChar, consoleCell(screen.at(11, 3)).Attributes);
    expectShows(screen, 0, 0);
    // Putting z in column 40 moved the cursor on to column 41, which is 40 counted from 0.
    EXPECT_EQ(cursorPosition().X, 40);
    EXPECT_EQ(cursorPosition().Y, 11);
}

TEST_F(WindowsConsoleTest, DrawsAllOfItAgainWhereTheWindowHasMoved)
{
    const Screen screen = colourfulScreen();
    WindowsConsole console(in_, out_);
    console.show(screen);
    // Still 80 x 25, but 10 columns and 20 rows further on. The screen has not changed, so a frame
    // of changes alone would write nothing here.
    SMALL_RECT moved{10, 20, 89, 44};
    ASSERT_TRUE(::SetConsoleWindowInfo(out_, TRUE, &moved));
    console.show(screen);
    expectShows(screen, 10, 20);
    EXPECT_EQ(cursorPosition().X, 10 + 32);
    EXPECT_EQ(cursorPosition().Y, 20 + 6);
}

TEST_F(WindowsConsoleTest, EnlargesASmallWindowAndLeavesItSo)
{
    // Buffer and window are both too small, so the buffer has to grow before the window can.
    ASSERT_TRUE(resizeConsole(60, 20, SMALL_RECT{0, 0, 59, 19}));
    const Screen screen = colourfulScreen();
    {
        WindowsConsole console(in_, out_);
        // Read before the first show: making the display is enough to enlarge the window.
        const SMALL_RECT window = bufferInfo().srWindow;
        EXPECT_GE(window.Right - window.Left + 1, 80);
        EXPECT_GE(window.Bottom - window.Top + 1, 25);
        console.show(screen);
        expectShows(screen, window.Left, window.Top);
    }
    // Unlike the modes and colours, the size is not put back when the display ends.
    const SMALL_RECT after = bufferInfo().srWindow;
    EXPECT_GE(after.Right - after.Left + 1, 80);
    EXPECT_GE(after.Bottom - after.Top + 1, 25);
}

TEST_F(WindowsConsoleTest, TakesKeysOneByOneAndPutsTheModesBack)
{
    {
        WindowsConsole console(in_, out_);
        const DWORD mode = inputMode();
        EXPECT_EQ(mode & (ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_MOUSE_INPUT |
                          ENABLE_VIRTUAL_TERMINAL_INPUT),
                  0U);
        EXPECT_EQ(mode & (ENABLE_WINDOW_INPUT | ENABLE_PROCESSED_INPUT),
                  static_cast<DWORD>(ENABLE_WINDOW_INPUT | ENABLE_PROCESSED_INPUT));
        // Quick Edit off, which the console takes only with the extended flags.
        EXPECT_EQ(mode & (ENABLE_QUICK_EDIT_MODE | ENABLE_EXTENDED_FLAGS),
                  static_cast<DWORD>(ENABLE_EXTENDED_FLAGS));
        console.show(colourfulScreen());
        // Keys typed ahead of the end, which must not reach the prompt.
        pushInput({keyRecord(true, 'C', L'c'), keyRecord(false, 'C', L'c')});
        // Someone else changes the colours and code page meanwhile.
        ::SetConsoleTextAttribute(out_, 0x4F);
        // The code page goes to another and straight back, so it ends as it was; the colours stay
        // at 0x4F for the destructor to undo.
        const UINT codePage = ::GetConsoleOutputCP();
        ::SetConsoleOutputCP(codePage == 850 ? 437 : 850);
        ::SetConsoleOutputCP(codePage);
    }
    expectConsoleAsFound("after the display ended");
}

TEST_F(WindowsConsoleTest, PutsTheCodePagesBackAsTheyWere)
{
    const UINT input = ::GetConsoleCP();
    const UINT output = ::GetConsoleOutputCP();
    // Any page but the current one, so that the change is a real one: 850, or 437 where 850 is in
    // use.
    const UINT other = output == 850 ? 437 : 850;
    {
        WindowsConsole console(in_, out_);
        console.show(Screen{});
        // Changed while the display lives, so that its destructor has both pages to put back.
        ASSERT_TRUE(::SetConsoleOutputCP(other));
        ASSERT_TRUE(::SetConsoleCP(other));
    }
    EXPECT_EQ(::GetConsoleCP(), input);
    EXPECT_EQ(::GetConsoleOutputCP(), output);
}

TEST_F(WindowsConsoleTest, ReadsKeyEventsAsKeyPresses)
{
    WindowsConsole console(in_, out_);
    const Screen screen;
    console.show(screen);
    pushInput({keyRecord(true, 'C', L'c'), keyRecord(false, 'C', L'c'),
               keyRecord(true, VK_SHIFT, 0, SHIFT_PRESSED), keyRecord(true, 'B', L'B', SHIFT_PRESSED),
               keyRecord(false, VK_SHIFT, 0), keyRecord(true, VK_UP, 0, ENHANCED_KEY),
               keyRecord(true, 'X', L'x', LEFT_ALT_PRESSED), keyRecord(true, 0, 0xD83D),
               keyRecord(true, 0, 0xDE00), keyRecord(true, 0, 0x00E9), keyRecord(true, '0', L'0')});
    // Eleven records give seven keys. Releases and Shift alone give none, Up and Alt-X are
    // unlisted, and the units D83D and DE00 join: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
    const std::vector<Key> expected = {U'c', U'B', kUnlistedKey, kUnlistedKey, 0x1F600U, 0x00E9U, U'0'};
    for (const Key key : expected) {
        EXPECT_EQ(console.readKey(screen), key);
    }
}

TEST_F(WindowsConsoleTest, WindowSizeEventPaintsTheScreenAgain)
{
    WindowsConsole console(in_, out_);
    const Screen screen = colourfulScreen();
    console.show(screen);
    // The display does not know of this mark, so only a full repaint covers it.
    putCell(3, 3, L'!', 0x4F);
    // The size reported is the one the buffer already has: the event alone must bring the repaint.
    // The key after it lets readKey return.
    pushInput({resizeRecord(kBufferColumns, kBufferRows), keyRecord(true, 'A', L'a')});
    EXPECT_EQ(console.readKey(screen), U'a');
    expectShows(screen, 0, 0);
}

TEST_F(WindowsConsoleTest, WindowResizedWithoutAnEventIsPaintedAgainWhileWaitingForAKey)
{
    WindowsConsole console(in_, out_);
    const Screen screen = colourfulScreen();
    console.show(screen);
    SMALL_RECT larger{0, 0, 89, 29};
    ASSERT_TRUE(::SetConsoleWindowInfo(out_, TRUE, &larger));
    ::FlushConsoleInputBuffer(in_);  // whatever event the change made: only the waiting may see it
    putCell(3, 3, L'!', 0x4F);
    // Outside the 80 x 25 screen but inside the new 90 x 30 window.
    putCell(85, 27, L'!', 0x4F);
    // The key comes late, so that readKey waits with no event at all and has to notice the new
    // size by itself. Without the key it would never return.
    std::thread typist([this] {
        std::this_thread::sleep_for(800ms);
        pushInput({keyRecord(true, 'A', L'a')});
    });
    EXPECT_EQ(console.readKey(screen), U'a');
    typist.join();
    expectShows(screen, 0, 0);
    EXPECT_EQ(charAt(85, 27), unsigned{' '}) << "the larger window is cleared around the screen";
}

TEST_F(WindowsConsoleTest, WindowOf24RowsShowsAScreenWhoseLastRowIsBlank)
{
    Screen screen = colourfulScreen();
    screen.moveCursor(1, 25);
    screen.setBackground(Colour::Black);
    // 79 blanks and not 80: colourfulScreen left the last cell blank, and writing it would scroll
    // the screen.
    screen.write(std::string(79, ' '));  // row 25 blank again
    screen.moveCursor(5, 25);            // the cursor below the window
    WindowsConsole console(in_, out_);
    // Rows 0 to 23. The window shrinks only after the display is made, because making one enlarges
    // a small window.
    SMALL_RECT rows24{0, 0, 79, 23};
    ASSERT_TRUE(::SetConsoleWindowInfo(out_, TRUE, &rows24));
    console.show(screen);
    expectShows(screen, 0, 0, 24);
    EXPECT_EQ(charAt(0, 24), unsigned{'.'}) << "nothing drawn below the window";
    EXPECT_EQ(cursorPosition().X, 4);
    // Row 25 would be 24 counted from 0, one below the window's last row.
    EXPECT_EQ(cursorPosition().Y, 23) << "the cursor kept inside the window";
}

TEST_F(WindowsConsoleTest, TooSmallWindowShowsTheNoticeDuringWhichNoKeyActs)
{
    const Screen screen = colourfulScreen();  // row 25 in use: it needs all 25 rows
    WindowsConsole console(in_, out_);
    console.show(screen);
    SMALL_RECT small{0, 0, 79, 23};
    // Done after the display is made, which would otherwise enlarge the window again, and after a
    // first frame, so that the notice has a screen to replace.
    ASSERT_TRUE(::SetConsoleWindowInfo(out_, TRUE, &small));
    console.show(screen);
    const std::vector<std::string> expected = smallWindowNotice(screen, WindowSize{80, 24});
    ASSERT_FALSE(expected.empty());
    // The notice starts at the window's top-left corner and is read back cell by cell, in the
    // prompt's colours.
    for (SHORT row = 0; row < static_cast<SHORT>(expected.size()); ++row) {
        std::string shown;
        for (SHORT column = 0; column < static_cast<SHORT>(expected[static_cast<std::size_t>(row)].size());
             ++column) {
            shown += static_cast<char>(charAt(column, row));
            EXPECT_EQ(cellAt(column, row).Attributes, kPromptAttributes);
        }
        EXPECT_EQ(shown, expected[static_cast<std::size_t>(row)]);
    }
    // No cell in the first column of the screen is a blank, so a blank here shows that the old
    // frame was cleared around the notice.
    EXPECT_EQ(charAt(0, static_cast<SHORT>(expected.size())), unsigned{' '});

    // Keys typed now are dropped; once the window is large enough again the
    // screen comes back, and the next key typed is the next one taken.
    pushInput({keyRecord(true, 'C', L'c'), keyRecord(true, 'D', L'd')});
    // The first wait lets readKey meet c and d while the window is too small. The second lets it
    // see the larger window before e comes, since a key typed during the notice is dropped.
    std::thread grower([this] {
        std::this_thread::sleep_for(600ms);
        SMALL_RECT large{0, 0, 79, 24};
        ::SetConsoleWindowInfo(out_, TRUE, &large);
        std::this_thread::sleep_for(600ms);
        pushInput({keyRecord(true, 'E', L'e')});
    });
    EXPECT_EQ(console.readKey(screen), U'e');
    grower.join();
    expectShows(screen, 0, 0);
}

// A held key's repeats typed during the tone, some read with the key before
// it, some still waiting: the first acts, the rest are dropped, and none is
// left in the console.
TEST_F(WindowsConsoleTest, OfTheKeysTypedDuringTheToneOnlyTheFirstActs)
{
    WindowsConsole console(in_, out_);
    const Screen screen;
    console.show(screen);
    // One press and release of b, then forty presses of l with a single release, as a held key
    // sends them: 43 records pushed at once.
    std::vector<INPUT_RECORD> held{keyRecord(true, 'B', L'b'), keyRecord(false, 'B', L'b')};
    for (int repeat = 0; repeat < 40; ++repeat) {
        held.push_back(keyRecord(true, 'L', L'l'));
    }
    held.push_back(keyRecord(false, 'L', L'l'));
    pushInput(held);
    EXPECT_EQ(console.readKey(screen), U'b');
    console.playTone(420, 20);
    EXPECT_EQ(waitingEvents(), 0U);
    // The console is empty by now, so this l comes from what the display itself kept.
    EXPECT_EQ(console.readKey(screen), U'l');
    // Pushed only now, after the tone: had a second l been kept, the next read would give it
    // instead of z.
    pushInput({keyRecord(true, 'Z', L'z')});
    EXPECT_EQ(console.readKey(screen), U'z') << "the other l's were dropped";
}

TEST_F(WindowsConsoleTest, ToneStandsForItsWholeLength)
{
    WindowsConsole console(in_, out_);
    const auto start = Clock::now();
    console.playTone(420, 190);
    // Only a lower limit, since a busy machine can make the tone longer but must not make it
    // shorter than its 190 ms.
    EXPECT_GE(Clock::now() - start, 190ms);
}

TEST_F(WindowsConsoleTest, LeavingBelowTheScreenPutsTheCursorOnTheNextRow)
{
    ASSERT_TRUE(resizeConsole(kBufferColumns, kBufferRows, SMALL_RECT{0, 5, 79, 29}));
    WindowsConsole console(in_, out_);
    console.show(colourfulScreen());
    console.moveBelowScreen();
    EXPECT_EQ(cursorPosition().X, 0);
    // The window covers rows 5 to 29, so the next free row is 30.
    EXPECT_EQ(cursorPosition().Y, 5 + 25);
    // The display is still alive here: leaving the screen has already put modes and colours back,
    // without waiting for the destructor.
    expectConsoleAsFound("after moving below the screen");
}

TEST_F(WindowsConsoleTest, LeavingBelowAScreenAtTheBufferEndScrollsIt)
{
    // The window's last row, 59, is also the buffer's last, so there is no row below the screen to
    // move to.
    ASSERT_TRUE(resizeConsole(kBufferColumns, kBufferRows, SMALL_RECT{0, 35, 79, 59}));
    const Screen screen = colourfulScreen();
    WindowsConsole console(in_, out_);
    console.show(screen);
    console.moveBelowScreen();
    // The screen went up a row to make room for the line after it.
    EXPECT_EQ(cursorPosition().X, 0);
    EXPECT_EQ(cursorPosition().Y, 59);
    expectShows(screen, 0, 34);
}

TEST_F(WindowsConsoleTest, SecondDisplayIsRefusedAndTheFirstKeepsWorking)
{
    WindowsConsole first(in_, out_);
    EXPECT_THROW(WindowsConsole(in_, out_), std::logic_error);
    const Screen screen = colourfulScreen();
    first.show(screen);
    expectShows(screen, 0, 0);
    // The refused display must not undo the modes the first one set: line input is still off.
    EXPECT_EQ(inputMode() & ENABLE_LINE_INPUT, 0U);
}

// A pipe with room for whatever a test writes, so that no write waits.
class Pipe {
public:
    Pipe()
    {
        // The handles are not inheritable, and the size asked for is 1U << 20U = 1048576 bytes.
        SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, FALSE};
        if (::CreatePipe(&read_, &write_, &attributes, 1U << 20U) == FALSE) {
            throw std::runtime_error("no pipe");
        }
    }
    // Closes whichever ends a test has left open.
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    // A copy would close the same two handles a second time.
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    // The handles are lent, not given away: the pipe still closes them, so it is declared before
    // the display that uses it and outlives it.
    [[nodiscard]] HANDLE readEnd() const { return read_; }
    [[nodiscard]] HANDLE writeEnd() const { return write_; }

    void write(std::string_view bytes) const
    {
        DWORD written = 0;
        ASSERT_TRUE(::WriteFile(write_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
        ASSERT_EQ(written, bytes.size());
    }

    // Everything written until the write end closed.
    [[nodiscard]] std::string readAll()
    {
        // While a write end is open, ReadFile on an empty pipe waits for more; once it is closed,
        // ReadFile fails instead and the loop ends. The display must be gone first, because it
        // writes to this handle.
        closeWrite();
        std::string all;
        char buffer[4096];
        DWORD got = 0;
        while (::ReadFile(read_, buffer, sizeof buffer, &got, nullptr) != FALSE && got > 0) {
            all.append(buffer, got);
        }
        return all;
    }

    void closeRead() { close(read_); }
    void closeWrite() { close(write_); }

private:
    static void close(HANDLE& handle)
    {
        // Setting the handle to null makes a second close do nothing, so a test may close an end
        // early and leave the rest to the destructor.
        if (handle != nullptr) {
            ::CloseHandle(handle);
            handle = nullptr;
        }
    }

    HANDLE read_ = nullptr;
    HANDLE write_ = nullptr;
};

TEST(WindowsPipeTest, OutputPipeGetsTheFramePaintersBytesAndTheBell)
{
    Pipe keys;
    Pipe output;
    Screen first = colourfulScreen();
    Screen second = first;
    second.moveCursor(2, 2);
    second.write("changed");
    Clock::duration toneTook{};
    {
        // In its own block, so that the destructor's last bytes are in the pipe before it is read.
        WindowsConsole console(keys.readEnd(), output.writeEnd());
        console.show(first);
        console.show(second);
        const auto start = Clock::now();
        console.playTone(420, 190);
        toneTook = Clock::now() - start;
    }
    // One painter takes both frames in the order they were shown, so that whatever it carries from
    // the first to the second is the same as in the display.
    FramePainter painter;
    std::string expected;
    painter.paint(first, expected);
    painter.paint(second, expected);
    // The bell is the tone; the two sequences after it, colours reset and cursor shown, come from
    // the destructor.
    expected += "\a\x1b[0m\x1b[?25h";
    EXPECT_EQ(output.readAll(), expected);
    EXPECT_LT(toneTook, 100ms) << "a tone into a pipe is not waited for";
}

TEST(WindowsPipeTest, WithoutColoursThePipeGetsThePaintersBytesWithoutColours)
{
    Pipe keys;
    Pipe output;
    const Screen screen = colourfulScreen();
    {
        WindowsConsole console(keys.readEnd(), output.writeEnd(), false);
        console.show(screen);
    }
    FramePainter painter(false);
    std::string expected;
    painter.paint(screen, expected);
    // The closing sequences are sent without colours too.
    expected += "\x1b[0m\x1b[?25h";
    EXPECT_EQ(output.readAll(), expected);
}

TEST(WindowsPipeTest, LeavingBelowTheScreenSendsWhatPosixSends)
{
    Pipe keys;
    Pipe output;
    {
        WindowsConsole console(keys.readEnd(), output.writeEnd());
        console.moveBelowScreen();
    }
    // Leaving resets the colours, shows the cursor, goes to row 25, column 1, and ends the line;
    // the destructor then sends the reset and the cursor once more.
    EXPECT_EQ(output.readAll(), "\x1b[0m\x1b[?25h\x1b[25;1H\r\n\x1b[0m\x1b[?25h");
}

TEST(WindowsPipeTest, ClosedOutputPipeEndsTheShow)
{
    Pipe keys;
    Pipe output;
    // With no reader left, a write to the pipe fails, and show must report that as OutputClosed.
    output.closeRead();
    WindowsConsole console(keys.readEnd(), output.writeEnd());
    EXPECT_THROW(console.show(colourfulScreen()), OutputClosed);
}

TEST(WindowsPipeTest, InputPipeGivesKeysAsPosixDecodesThemThenEnds)
{
    Pipe keys;
    Pipe output;
    WindowsConsole console(keys.readEnd(), output.writeEnd());
    // Seven bytes for five keys: C3 A9 is U+00E9, and the three bytes from the escape to A are the
    // up arrow, which is unlisted.
    keys.write("cb\xC3\xA9\x1b[A0");
    keys.closeWrite();
    const Screen screen;
    for (const Key key : {Key{U'c'}, Key{U'b'}, Key{0x00E9}, kUnlistedKey, Key{U'0'}}) {
        EXPECT_EQ(console.readKey(screen), key);
    }
    EXPECT_THROW(static_cast<void>(console.readKey(screen)), InputEnded);
    // The end is lasting: a second read throws again and does not wait.
    EXPECT_THROW(static_cast<void>(console.readKey(screen)), InputEnded);
}

// Keys from a pipe are a script: every one acts after a tone, as before it.
TEST(WindowsPipeTest, KeysFromAPipeAllActAfterATone)
{
    Pipe keys;
    Pipe output;
    WindowsConsole console(keys.readEnd(), output.writeEnd());
    // All five keys are in the pipe before the tone; on a console, two of the three l's would be
    // dropped.
    keys.write("blll0");
    const Screen screen;
    EXPECT_EQ(console.readKey(screen), U'b');
    console.playTone(420, 20);
    for (const Key key : {Key{U'l'}, Key{U'l'}, Key{U'l'}, Key{U'0'}}) {
        EXPECT_EQ(console.readKey(screen), key);
    }
}

TEST(WindowsPipeTest, LoneEscapeIsAKeyAfterAShortWait)
{
    Pipe keys;
    Pipe output;
    WindowsConsole console(keys.readEnd(), output.writeEnd());
    const Screen screen;
    // An escape may begin a longer sequence. The write end stays open, so only a time limit can
    // tell that nothing follows.
    keys.write("\x1b");
    const auto start = Clock::now();
    EXPECT_EQ(console.readKey(screen), 0x1BU);
    EXPECT_LT(Clock::now() - start, 1s);
    keys.write("x");
    EXPECT_EQ(console.readKey(screen), U'x');
}

TEST(WindowsPipeTest, EscapeSequenceSplitAcrossWritesIsOneKey)
{
    Pipe keys;
    Pipe output;
    WindowsConsole console(keys.readEnd(), output.writeEnd());
    const Screen screen;
    keys.write("\x1b[");
    keys.write("B");
    keys.write("q");
    EXPECT_EQ(console.readKey(screen), kUnlistedKey);
    // The q shows that the sequence took its own three bytes and no more.
    EXPECT_EQ(console.readKey(screen), U'q');
}

TEST(WindowsPipeTest, InputFromAFileEndsAtItsEnd)
{
    char folder[MAX_PATH];
    char name[MAX_PATH];
    ASSERT_NE(::GetTempPathA(MAX_PATH, folder), 0U);
    ASSERT_NE(::GetTempFileNameA(folder, "enc", 0, name), 0U);
    // The file goes away when its handle is closed, so the test has nothing to delete.
    const HANDLE file = ::CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    // Writing leaves the file position at the end; it is moved back to the start so that the
    // display reads both bytes.
    ASSERT_TRUE(::WriteFile(file, "a\x1b", 2, &written, nullptr));
    ::SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    Pipe output;
    {
        WindowsConsole console(file, output.writeEnd());
        const Screen screen;
        EXPECT_EQ(console.readKey(screen), U'a');
        // The file ends right after the escape, which must still come out as a key before the end
        // is reported.
        EXPECT_EQ(console.readKey(screen), 0x1BU);
        EXPECT_THROW(static_cast<void>(console.readKey(screen)), InputEnded);
    }
    ::CloseHandle(file);
}

TEST(WindowsPipeTest, NoInputAtAllHasEnded)
{
    Pipe output;
    // A null handle is what a program started without standard input has; it counts as input that
    // has ended.
    WindowsConsole console(nullptr, output.writeEnd());
    EXPECT_THROW(static_cast<void>(console.readKey(Screen{})), InputEnded);
}

}  // namespace
