#include "console/posix/terminal.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "console/console.hpp"
#include "screens/command_bar.hpp"
#include "support/case_names.hpp"
#include "support/drain.hpp"
#include "support/scripted.hpp"

namespace {

// A pseudo-terminal pair: the program side is a real terminal to Terminal,
// the other side is what a terminal emulator would read and type.
class PseudoTerminal {
public:
    explicit PseudoTerminal(unsigned short columns = 80, unsigned short rows = 25)
    {
        winsize size{rows, columns, 0, 0};
        if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
            throw std::runtime_error("openpty failed");
        }
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~PseudoTerminal()
    {
        ::close(master_);
        ::close(slave_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    [[nodiscard]] int program() const { return slave_; }
    void type(std::string_view bytes) const
    {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void resize(unsigned short columns, unsigned short rows) const
    {
        winsize size{rows, columns, 0, 0};
        ::ioctl(master_, TIOCSWINSZ, &size);
    }

    // Everything the program has written so far.
    std::string drain() const { return ::drain(master_, 20); }

private:
    int master_ = -1;
    int slave_ = -1;
};

Screen menuLikeScreen()
{
    ScriptedDisplay display;
    Console console(display);
    showMenuBar(console);
    console.writeText("Choose area, please:");
    console.endLine();
    console.setForeground(Colour::Blue);
    console.writeText("a » Eryn Vorn ½ üáúóï");
    return console.screen();
}

// A stand-in for a screen that shows something on row 25.
Screen fullScreen()
{
    Screen screen = menuLikeScreen();
    screen.moveCursor(1, 25);
    screen.write("Row 25 holds text.");
    screen.moveCursor(1, 3);
    return screen;
}

// After a death in a child: the terminal's modes as they were before it, and
// the attributes reset and the cursor shown once, after the last frame and
// as the last thing sent.
void expectRestoredAfterDeath(PseudoTerminal& pty, const termios& before)
{
    termios after{};
    ::tcgetattr(pty.program(), &after);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    const std::string shown = pty.drain();
    const std::string_view restore = "\x1b[0m\x1b[?25h\x1b[25;1H";
    const auto at = shown.rfind(restore);
    ASSERT_NE(at, std::string::npos) << shown;
    EXPECT_EQ(shown.find(restore), at) << "restored once";
    EXPECT_EQ(shown.find_first_not_of("\r\n", at + restore.size()), std::string::npos)
        << "the last thing sent";
    EXPECT_LT(shown.find("Commands: 0 » EXiT"), at);
}

}  // namespace

TEST(Terminal, RawModeWhileRunningAndModesRestoredAfter)
{
    PseudoTerminal pty;
    termios before{};
    ASSERT_EQ(::tcgetattr(pty.program(), &before), 0);
    ASSERT_NE(before.c_lflag & ECHO, 0U);
    {
        Terminal terminal(pty.program(), pty.program());
        termios during{};
        ::tcgetattr(pty.program(), &during);
        EXPECT_EQ(during.c_lflag & (ECHO | ICANON), 0U);
        EXPECT_NE(during.c_lflag & ISIG, 0U) << "Ctrl-C and Ctrl-Z keep their signals";
    }
    termios after{};
    ::tcgetattr(pty.program(), &after);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    const std::string tail = pty.drain();
    EXPECT_NE(tail.find("\x1b[0m"), std::string::npos) << "attributes reset";
    EXPECT_NE(tail.find("\x1b[?25h"), std::string::npos) << "cursor shown";
}

TEST(Terminal, PaintsPcColoursAndCharactersThenOnlyChanges)
{
    PseudoTerminal pty;
    Terminal terminal(pty.program(), pty.program());
    const Screen screen = menuLikeScreen();
    terminal.show(screen);
    const std::string first = pty.drain();
    EXPECT_NE(first.find("\x1b[93;44mCommands: 0 » EXiT"), std::string::npos) << "yellow on blue";
    EXPECT_NE(first.find("\x1b[22;34ma » Eryn Vorn ½ üáúóï"), std::string::npos)
        << "blue after yellow, bold ended for the Linux console; UTF-8";
    EXPECT_EQ(first.find("\x1b[?1049h"), std::string::npos) << "the normal screen, not the alternate one";

    terminal.show(screen);
    EXPECT_EQ(pty.drain(), "") << "the same screen twice sends nothing";

    ScriptedDisplay display;
    Console console(display);
    Screen changed = screen;
    changed.moveCursor(1, 2);
    changed.setForeground(Colour::LightRed);
    changed.write("X");
    changed.moveCursor(1, 2);
    terminal.show(changed);
    EXPECT_EQ(pty.drain(), "\x1b[2H\x1b[91mX\x1b[2H")
        << "one cell: a move, a colour, the character, the cursor";
}

TEST(Terminal, MapsEveryPcColourToItsAnsiCode)
{
    // PC order: black blue green cyan red magenta brown grey, then bright.
    const int ansi[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
    PseudoTerminal pty;
    Terminal terminal(pty.program(), pty.program());
    // Sixteen cells on row 1, each in its own foreground on its own background.
    Screen screen;
    for (int pc = 0; pc < 16; ++pc) {
        screen.setForeground(static_cast<Colour>(pc));
        screen.setBackground(static_cast<Colour>(15 - pc));
        screen.put(static_cast<char32_t>('a' + pc));
    }
    terminal.show(screen);
    const std::string bytes = pty.drain();
    for (int pc = 0; pc < 16; ++pc) {
        // The background turns from bright to normal at PC 8: 25 ends the
        // Linux console's blink with it.
        const std::string expected = "\x1b[" + std::to_string(ansi[pc]) + ";" + (pc == 8 ? "25;" : "") +
                                     std::to_string(ansi[15 - pc] + 10) + "m" + static_cast<char>('a' + pc);
        EXPECT_NE(bytes.find(expected), std::string::npos) << "PC " << pc;
    }
}

TEST(Terminal, ReadsOneKeyPerPressInOrder)
{
    PseudoTerminal pty;
    Terminal terminal(pty.program(), pty.program());
    const Screen screen;
    pty.type("\x1b[Ac\xc3\xbc\x1bOPb");
    EXPECT_EQ(terminal.readKey(screen), kUnlistedKey);
    EXPECT_EQ(terminal.readKey(screen), U'c');
    EXPECT_EQ(terminal.readKey(screen), U'ü');
    EXPECT_EQ(terminal.readKey(screen), kUnlistedKey);
    EXPECT_EQ(terminal.readKey(screen), U'b');
}

TEST(Terminal, LoneEscapeIsAKeyAfterAShortWait)
{
    PseudoTerminal pty;
    Terminal terminal(pty.program(), pty.program());
    const Screen screen;
    pty.type("\x1b");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(terminal.readKey(screen), Key{0x1B});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    pty.type("l");
    EXPECT_EQ(terminal.readKey(screen), U'l') << "the key after Esc is not swallowed";
}

TEST(Terminal, EndOfInputEndsReading)
{
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    PseudoTerminal pty;
    ASSERT_EQ(::write(pipeFds[1], "c", 1), 1);
    ::close(pipeFds[1]);
    Terminal terminal(pipeFds[0], pty.program());
    const Screen screen;
    EXPECT_EQ(terminal.readKey(screen), U'c');
    EXPECT_THROW(terminal.readKey(screen), InputEnded);
    EXPECT_THROW(terminal.readKey(screen), InputEnded) << "and stays ended";
    ::close(pipeFds[0]);
}

// Keys typed during the tone, or ahead of it: from the terminal the first
// acts and the rest are dropped, the ones read and the ones still waiting;
// from a pipe every one acts. A key typed after the tone acts as usual.
struct ToneKeysCase {
    const char* name;
    std::string typed;  // before the tone ends
    bool fromPipe;
    std::vector<Key> keys;  // taken after it, then 'z' typed later
};

class KeysDuringTheTone : public ::testing::TestWithParam<ToneKeysCase> {};

TEST_P(KeysDuringTheTone, AreKeptAsTheirSourceSays)
{
    const ToneKeysCase& c = GetParam();
    PseudoTerminal pty;
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const int input = c.fromPipe ? pipeFds[0] : pty.program();
    Terminal terminal(input, pty.program());
    const Screen screen;
    // A held key's worth, more than the terminal reads at once.
    const std::string typed = c.typed == "held" ? std::string(1000, 'l') : c.typed;
    if (c.fromPipe) {
        ASSERT_EQ(::write(pipeFds[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    } else {
        for (std::size_t at = 0; at < typed.size(); at += 100) {
            pty.type(std::string_view(typed).substr(at, 100));
        }
    }
    terminal.playTone(420, 20);
    for (const Key key : c.keys) {
        EXPECT_EQ(terminal.readKey(screen), key);
    }
    if (c.fromPipe) {
        ASSERT_EQ(::write(pipeFds[1], "z", 1), 1);
    } else {
        pty.type("z");
    }
    EXPECT_EQ(terminal.readKey(screen), U'z') << "every other key typed during the tone was dropped";
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
}

INSTANTIATE_TEST_SUITE_P(Sources, KeysDuringTheTone,
                         ::testing::Values(ToneKeysCase{"HeldKeyFromTheTerminal", "held", false, {U'l'}},
                                           ToneKeysCase{"PasteFromTheTerminal", "lc0", false, {U'l'}},
                                           ToneKeysCase{
                                               "TerminalArrowIsOneKey", "\x1b[Al", false, {kUnlistedKey}},
                                           ToneKeysCase{"NothingTyped", "", false, {}},
                                           ToneKeysCase{"KeysFromAPipe", "lc0", true, {U'l', U'c', U'0'}}),
                         byName<ToneKeysCase>);

TEST(Terminal, SmallWindowShowsANoticeAndDropsKeysUntilItIsLargeEnough)
{
    PseudoTerminal pty(60, 20);
    Terminal terminal(pty.program(), pty.program());
    const Screen screen = menuLikeScreen();
    terminal.show(screen);
    const std::string notice = pty.drain();
    EXPECT_NE(notice.find("60 x 20"), std::string::npos) << notice;
    EXPECT_NE(notice.find("needs 80 x 24"), std::string::npos) << notice;
    EXPECT_EQ(notice.find("Commands"), std::string::npos);
    EXPECT_EQ(notice.find('\n'), std::string::npos) << "each line on its own row: nothing scrolls";

    pty.type("0c");
    pty.resize(80, 25);
    ASSERT_EQ(::raise(SIGWINCH), 0);
    terminal.show(screen);
    EXPECT_NE(pty.drain().find("Commands: 0 » EXiT"), std::string::npos) << "the screen comes back whole";
    pty.type("x");
    EXPECT_EQ(terminal.readKey(screen), U'x') << "the keys typed at the notice are dropped";
}

TEST(Terminal, AKeyTypedAtTheNoticeIsDroppedWhileItIsShown)
{
    PseudoTerminal pty(60, 20);
    Terminal terminal(pty.program(), pty.program());
    const Screen screen = menuLikeScreen();
    terminal.show(screen);
    pty.drain();
    pty.type("c\x1b[A\x1b");
    // Only once the keys above are read and dropped does the window grow.
    std::thread grow([&pty] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        pty.resize(80, 24);
        ::kill(::getpid(), SIGWINCH);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pty.type("b");
    });
    const Key key = terminal.readKey(screen);
    grow.join();
    EXPECT_EQ(key, U'b');
    const std::string shown = pty.drain();
    EXPECT_NE(shown.find("Commands: 0 » EXiT"), std::string::npos) << "80 x 24 holds the menu";
    EXPECT_EQ(shown.find("\x1b[25"), std::string::npos) << "nothing sent to a row the window does not have";
}

// A screen with text on row 25 does not fit 80 x 24: the notice, and at
// 80 x 25 the screen comes back whole, row 25 too.
TEST(Terminal, AScreenUsingRow25ShowsTheNoticeInOneRowLessAndComesBack)
{
    PseudoTerminal pty(80, 24);
    Terminal terminal(pty.program(), pty.program());
    const Screen screen = fullScreen();
    terminal.show(screen);
    const std::string notice = pty.drain();
    EXPECT_NE(notice.find("This program needs 80 x 25."), std::string::npos) << notice;
    EXPECT_EQ(notice.find("Row 25"), std::string::npos);
    pty.resize(80, 25);
    ASSERT_EQ(::raise(SIGWINCH), 0);
    terminal.show(screen);
    const std::string back = pty.drain();
    EXPECT_NE(back.find("Commands: 0 » EXiT"), std::string::npos);
    EXPECT_NE(back.find("\x1b[25HRow 25 holds text."), std::string::npos) << back;
}

TEST(Terminal, ClosedOutputIsReportedNotACrash)
{
    int keys[2];
    int screen[2];
    ASSERT_EQ(::pipe(keys), 0);
    ASSERT_EQ(::pipe(screen), 0);
    ::close(screen[0]);
    {
        Terminal terminal(keys[0], screen[1]);
        EXPECT_THROW(terminal.show(menuLikeScreen()), OutputClosed);
    }
    for (const int fd : {keys[0], keys[1], screen[1]}) {
        ::close(fd);
    }
}

TEST(Terminal, ALongSequenceWithoutEndDoesNotEndTheInput)
{
    // Bytes no key sends: ESC [ and more parameters than the input buffer
    // holds. They are given up on as keys nobody lists; the key after them
    // still comes, and the input goes on.
    PseudoTerminal pty;
    Terminal terminal(pty.program(), pty.program());
    const Screen screen;
    pty.type("\x1b[" + std::string(300, '1') + "c");
    Key key = kUnlistedKey;
    for (int i = 0; i < 400 && key != U'c'; ++i) {
        key = terminal.readKey(screen);
    }
    EXPECT_EQ(key, U'c');
    pty.type("b");
    EXPECT_EQ(terminal.readKey(screen), U'b');
}

TEST(Terminal, AResizeNotYetHandledIsSeenBeforePainting)
{
    PseudoTerminal pty;
    Terminal terminal(pty.program(), pty.program());
    const Screen screen = menuLikeScreen();
    terminal.show(screen);
    pty.drain();
    pty.resize(60, 20);
    ASSERT_EQ(::raise(SIGWINCH), 0);
    Screen next = screen;
    next.write("more");
    terminal.show(next);
    const std::string shown = pty.drain();
    EXPECT_NE(shown.find("60 x 20"), std::string::npos) << "the notice, not a frame the window cannot hold";
    EXPECT_EQ(shown.find("more"), std::string::npos);
}

TEST(Terminal, ContinuedFromOutsideTakesTheTerminalBackAndPaintsEverything)
{
    // Stopped by SIGSTOP and continued, the program could not restore the
    // terminal first; a shell may have reset its modes meanwhile.
    PseudoTerminal pty;
    termios cooked{};
    ASSERT_EQ(::tcgetattr(pty.program(), &cooked), 0);
    Terminal terminal(pty.program(), pty.program());
    const Screen screen = menuLikeScreen();
    terminal.show(screen);
    pty.drain();
    ASSERT_EQ(::tcsetattr(pty.program(), TCSANOW, &cooked), 0);
    ASSERT_EQ(::raise(SIGCONT), 0);
    pty.type("x");
    EXPECT_EQ(terminal.readKey(screen), U'x');
    termios now{};
    ::tcgetattr(pty.program(), &now);
    EXPECT_EQ(now.c_lflag & (ECHO | ICANON), 0U) << "raw mode again";
    const std::string repainted = pty.drain();
    EXPECT_NE(repainted.find("\x1b[2J"), std::string::npos);
    EXPECT_NE(repainted.find("Commands: 0 » EXiT"), std::string::npos) << "the whole screen again";
}

struct NoticeCase {
    const char* name;
    unsigned short columns;
    unsigned short rows;
    bool rowTwentyFive;  // a screen with text on row 25, else a menu
    const char* has;
    const char* needs;
    const char* whatToDo;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const NoticeCase& c, std::ostream* out)
{
    *out << c.name;
}

class SmallWindowNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(SmallWindowNotice, SaysWhatToDo)
{
    const NoticeCase& c = GetParam();
    PseudoTerminal pty(c.columns, c.rows);
    Terminal terminal(pty.program(), pty.program());
    terminal.show(c.rowTwentyFive ? fullScreen() : menuLikeScreen());
    const std::string notice = pty.drain();
    EXPECT_NE(notice.find(c.has), std::string::npos) << notice;
    EXPECT_NE(notice.find(c.needs), std::string::npos) << notice;
    EXPECT_NE(notice.find(c.whatToDo), std::string::npos) << notice;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SmallWindowNotice,
    ::testing::Values(NoticeCase{"OneRowShortOfRow25", 80, 24, true, "80 x 24", "needs 80 x 25",
                                 "make the window 1 row taller."},
                      NoticeCase{"NarrowAndShort", 60, 20, false, "60 x 20", "needs 80 x 24",
                                 "make the window 20 columns wider and 4 rows taller."},
                      NoticeCase{"NarrowAndTooShortForAnyScreen", 60, 10, false, "60 x 10", "needs 80 x 24",
                                 "make the window 20 columns wider and 14 rows taller."},
                      NoticeCase{"OneColumnShort", 79, 40, false, "79 x 40", "needs 80 x 24",
                                 "make the window 1 column wider."}),
    byName<NoticeCase>);

TEST(Terminal, LeavesIgnoredSignalsIgnoredAndPutsOthersBack)
{
    // Under nohup a hang-up must not end the program; whatever was installed
    // before is there again afterwards.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    ::sigaction(SIGHUP, &ignore, &before);
    {
        PseudoTerminal pty;
        Terminal terminal(pty.program(), pty.program());
        struct sigaction during {};
        ::sigaction(SIGHUP, nullptr, &during);
        EXPECT_EQ(during.sa_handler, SIG_IGN);
        ::sigaction(SIGTERM, nullptr, &during);
        EXPECT_NE(during.sa_handler, SIG_DFL) << "the terminal is restored on SIGTERM";
    }
    struct sigaction after {};
    ::sigaction(SIGHUP, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL);
    ::sigaction(SIGHUP, &before, nullptr);
}

struct FatalCase {
    const char* name;
    int signal;
    bool inputIsTerminal;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const FatalCase& c, std::ostream* out)
{
    *out << c.name;
}

class FatalSignal : public ::testing::TestWithParam<FatalCase> {};

// The program dies of the signal, with the terminal's modes as they were and,
// after the last frame, the attributes reset and the cursor shown.
TEST_P(FatalSignal, RestoresTheTerminalThenDiesOfIt)
{
    GTEST_FLAG_SET(death_test_style, "fast");  // the child writes to this test's pseudo-terminal
    const FatalCase& c = GetParam();
    PseudoTerminal pty;
    termios before{};
    ASSERT_EQ(::tcgetattr(pty.program(), &before), 0);
    int keys[2];
    ASSERT_EQ(::pipe(keys), 0);
    const int input = c.inputIsTerminal ? pty.program() : keys[0];
    EXPECT_EXIT(
        {
            Terminal terminal(input, pty.program());
            terminal.show(menuLikeScreen());
            (void)::raise(c.signal);  // dies of it
        },
        ::testing::KilledBySignal(c.signal), "");
    expectRestoredAfterDeath(pty, before);
    ::close(keys[0]);
    ::close(keys[1]);
}

INSTANTIATE_TEST_SUITE_P(Signals, FatalSignal,
                         ::testing::Values(FatalCase{"Interrupt", SIGINT, true},
                                           FatalCase{"Terminate", SIGTERM, true},
                                           FatalCase{"HangUp", SIGHUP, true},
                                           FatalCase{"InterruptPipedKeys", SIGINT, false}),
                         byName<FatalCase>);

namespace {

// Ways the program can crash, each ending in the signal it dies of.
void raiseSegmentationFault()
{
    (void)::raise(SIGSEGV);
}
void writeToAnUnmappedAddress()
{
    static volatile std::uintptr_t address = 16;  // not null, so no sanitizer stops it first
    // A crash on purpose: an address made from an integer is the point here.
    *reinterpret_cast<volatile int*>(address) = 1;  // NOLINT(performance-no-int-to-ptr)
}
volatile bool gDeeper = true;  // always true; the compiler cannot know
int recurseForever(int depth)
{
    volatile char frame[512] = {};
    frame[0] = static_cast<char>(depth);
    return gDeeper ? recurseForever(depth + 1) + frame[0] : frame[0];
}
void overflowTheStack()
{
    static_cast<void>(recurseForever(0));
}
void raiseBusError()
{
    (void)::raise(SIGBUS);
}
void raiseFloatingPointError()
{
    (void)::raise(SIGFPE);
}
void raiseIllegalInstruction()
{
    (void)::raise(SIGILL);
}
void abortTheProgram()
{
    std::abort();
}
void leaveAnExceptionUncaught()
{
    std::terminate();
}

struct CrashCase {
    const char* name;
    void (*crash)();
    int signal;
};

void PrintTo(const CrashCase& c, std::ostream* out)
{
    *out << c.name;
}

class Crash : public ::testing::TestWithParam<CrashCase> {};

}  // namespace

// A crash leaves the terminal as it was (modes, attributes, cursor) and the
// program dies of the crash's own signal.
TEST_P(Crash, RestoresTheTerminalThenDiesOfIt)
{
    GTEST_FLAG_SET(death_test_style, "fast");  // the child writes to this test's pseudo-terminal
    const CrashCase& c = GetParam();
    PseudoTerminal pty;
    termios before{};
    ASSERT_EQ(::tcgetattr(pty.program(), &before), 0);
    EXPECT_EXIT(
        {
            // As the program finds them when no sanitizer is there first.
            for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
                (void)std::signal(signal, SIG_DFL);
            }
            Terminal terminal(pty.program(), pty.program());
            terminal.show(menuLikeScreen());
            c.crash();
        },
        ::testing::KilledBySignal(c.signal), "");
    expectRestoredAfterDeath(pty, before);
}

INSTANTIATE_TEST_SUITE_P(Crashes, Crash,
                         ::testing::Values(CrashCase{"SegmentationFaultRaised", raiseSegmentationFault,
                                                     SIGSEGV},
                                           CrashCase{"SegmentationFault", writeToAnUnmappedAddress, SIGSEGV},
                                           CrashCase{"StackOverflow", overflowTheStack, SIGSEGV},
                                           CrashCase{"BusError", raiseBusError, SIGBUS},
                                           CrashCase{"FloatingPointError", raiseFloatingPointError, SIGFPE},
                                           CrashCase{"IllegalInstruction", raiseIllegalInstruction, SIGILL},
                                           CrashCase{"Abort", abortTheProgram, SIGABRT},
                                           CrashCase{"UncaughtException", leaveAnExceptionUncaught, SIGABRT}),
                         byName<CrashCase>);

namespace {

struct DispositionCase {
    const char* name;
    int signal;
    void (*before)(int);  // SIG_DFL or SIG_IGN
    bool handledWhileOpen;
};

void PrintTo(const DispositionCase& c, std::ostream* out)
{
    *out << c.name;
}

class Disposition : public ::testing::TestWithParam<DispositionCase> {};

}  // namespace

// What a signal did before the terminal opened, it does again once the
// terminal is gone; SIGPIPE is ignored in between, so that a closed output
// shows as a failed write.
TEST_P(Disposition, IsPutBackWhenTheTerminalCloses)
{
    const DispositionCase& c = GetParam();
    struct sigaction given {};
    given.sa_handler = c.before;
    struct sigaction outside {};
    ::sigaction(c.signal, &given, &outside);
    {
        PseudoTerminal pty;
        Terminal terminal(pty.program(), pty.program());
        struct sigaction during {};
        ::sigaction(c.signal, nullptr, &during);
        if (c.handledWhileOpen) {
            EXPECT_NE(during.sa_handler, SIG_DFL);
            EXPECT_NE(during.sa_handler, SIG_IGN);
        } else {
            EXPECT_EQ(during.sa_handler, SIG_IGN);
        }
    }
    struct sigaction after {};
    ::sigaction(c.signal, nullptr, &after);
    EXPECT_EQ(after.sa_handler, c.before);
    ::sigaction(c.signal, &outside, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Signals, Disposition,
                         ::testing::Values(DispositionCase{"BrokenPipeDefault", SIGPIPE, SIG_DFL, false},
                                           DispositionCase{"BrokenPipeIgnored", SIGPIPE, SIG_IGN, false},
                                           DispositionCase{"SegmentationFault", SIGSEGV, SIG_DFL, true},
                                           DispositionCase{"Abort", SIGABRT, SIG_DFL, true},
                                           DispositionCase{"FloatingPointError", SIGFPE, SIG_DFL, true},
                                           DispositionCase{"Stop", SIGTSTP, SIG_DFL, true},
                                           DispositionCase{"Resize", SIGWINCH, SIG_DFL, true}),
                         byName<DispositionCase>);

namespace {

void outsideTerminate()
{
    std::abort();
}

}  // namespace

TEST(Terminal, PutsTheTerminateHandlerBack)
{
    const std::terminate_handler outside = std::set_terminate(outsideTerminate);
    {
        PseudoTerminal pty;
        Terminal terminal(pty.program(), pty.program());
        EXPECT_NE(std::get_terminate(), outsideTerminate);
    }
    EXPECT_EQ(std::get_terminate(), outsideTerminate);
    std::set_terminate(outside);
}

// The signal state is the process's own: a second terminal is refused
// before it touches it, and the first goes on as before.
TEST(Terminal, ASecondTerminalIsRefusedAndTheFirstKeepsWorking)
{
    PseudoTerminal first;
    PseudoTerminal second;
    termios secondBefore{};
    ASSERT_EQ(::tcgetattr(second.program(), &secondBefore), 0);
    {
        Terminal terminal(first.program(), first.program());
        try {
            Terminal another(second.program(), second.program());
            ADD_FAILURE() << "a second terminal was opened";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "only one terminal can be open at a time");
        }
        termios secondDuring{};
        ::tcgetattr(second.program(), &secondDuring);
        EXPECT_EQ(secondDuring.c_lflag, secondBefore.c_lflag) << "the refused one changed no modes";
        EXPECT_EQ(second.drain(), "") << "the refused one wrote nothing";

        struct sigaction during {};
        ::sigaction(SIGTERM, nullptr, &during);
        EXPECT_NE(during.sa_handler, SIG_DFL) << "the first still restores on SIGTERM";
        // A resize still wakes the first one's key loop and is painted.
        const Screen screen = menuLikeScreen();
        terminal.show(screen);
        first.drain();
        first.resize(100, 30);
        ASSERT_EQ(::raise(SIGWINCH), 0);
        first.type("x");
        EXPECT_EQ(terminal.readKey(screen), U'x');
        EXPECT_NE(first.drain().find("\x1b[2J"), std::string::npos) << "painted again after the resize";
    }
    // Once the first is gone, another may open.
    PseudoTerminal third;
    EXPECT_NO_THROW(Terminal(third.program(), third.program()));
}
