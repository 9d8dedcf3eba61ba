// encounters.exe under Wine in a tmux pane: the screens, keys beyond ASCII
// and arrows, and every way out that Wine can show (the exit screen, Ctrl-C,
// Ctrl-Break, end of input), with the console left as it was found. Closing
// the window and log-off cannot happen under Wine: the unit tests call the
// console control handler with those events instead.
//
// Started by Wine from a shell of this system, the program is the only
// Windows process of its console, as when it is started from the desktop:
// after the exit screen it awaits a key. Started from Wine's command prompt,
// or by the witness, it shares its console and ends at once, as it does from
// a command prompt on Windows.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "console/window_fit.hpp"
#include "expected_screens.hpp"
#include "processes.hpp"
#include "support/case_names.hpp"
#include "tmux_session.hpp"

namespace {

const std::string kWindowsProgram = ENCOUNTERS_WINDOWS_PROGRAM;
const std::string kConsoleWitness = ENCOUNTERS_CONSOLE_WITNESS;
const std::string kPosixProgram = ENCOUNTERS_PROGRAM;
// What a window of the program's own shows below the exit screen until a key.
constexpr const char* kClosingPrompt = "Press any key to close this window.";
constexpr int kClosingPromptRow = 24;
// What a console program ended by Ctrl-C returns (STATUS_CONTROL_C_EXIT).
constexpr const char* kCtrlCExitCode = "3221225786";
// The same as a shell sees it: Wine ends with the exit code's low byte.
constexpr int kCtrlCShellStatus = 0xC000013A & 0xFF;

// Wine's settings for every test, as cmake/wine-run.sh has them: the prefix
// set in WINEPREFIX, else one of this user's in the temporary folder (never
// the user's own), and Wine's own messages off unless WINEDEBUG says more.
class WineSettings : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (std::getenv("WINEPREFIX") == nullptr) {
            const char* temporary = std::getenv("TMPDIR");
            const std::string prefix = std::string(temporary != nullptr ? temporary : "/tmp") +
                                       "/encounters-wine-" + std::to_string(::getuid());
            ::setenv("WINEPREFIX", prefix.c_str(), 1);
        }
        ::setenv("WINEDEBUG", "-all", 0);
    }
};

[[maybe_unused]] ::testing::Environment* const kWineSettings =
    ::testing::AddGlobalTestEnvironment(new WineSettings);

std::string quoted(const std::string& text)
{
    return "'" + text + "'";
}

// Waits until the pane shows rows first..last of screen as Wine's console
// shows them: PC colour 7 as a foreground and 0 as a background in the
// terminal's own colours (SGR 39 and 49) when it can, which in the pane are
// the colours by default. The bound is for a starved machine, where Wine
// can take seconds to draw a screen: a passing wait returns at once.
bool waitUntilShows(const TmuxSession& tmux, const Screen& screen, int first = 1, int last = Screen::kRows,
                    std::chrono::milliseconds timeout = 20000ms)
{
    return tmux.waitUntilShows(screen, first, last, 0, timeout, DefaultColours::LightGreyOnBlack);
}

// The program run under Wine from a shell script in a pane, from a folder
// of its own. The script notes the exit status as the shell sees it (written
// under another name, then renamed, so that a file that is there is whole),
// then prints AFTER and stays, so the pane keeps what the program left. It
// survives Ctrl-C, which reaches it too: Wine's console leaves the terminal's
// signal keys on and turns the SIGINT into the program's Ctrl-C event.
//
// Run by console_witness.exe instead (withWitness), the program shares its
// console with the witness, which notes the console's modes, code pages,
// colours and cursor before and after it, and its exit code, in "report".
class WineInPane {
public:
    struct Options {
        std::string redirect;  // the program's arguments, a redirection of its standard input or output
        bool withWitness = false;
        bool fromCommandPrompt = false;  // started by Wine's cmd.exe, which shares its console
        int columns = 80;                // the pane's size, which Wine's console takes when it starts
        int rows = 25;
    };

    explicit WineInPane(const Options& options)
    {
        runTool({"cp", kWindowsProgram, dir_.file("encounters.exe")});
        runTool({"cp", kConsoleWitness, dir_.file("console_witness.exe")});
        const std::string run = options.withWitness ? "wine ./console_witness.exe report encounters.exe"
                                : options.fromCommandPrompt ? "wine cmd /c encounters.exe"
                                                            : "wine ./encounters.exe";
        dir_.write("script", "trap 'true' INT QUIT\n" + run + " " + options.redirect +
                                 "\n"
                                 "echo $? > status.new && mv status.new status\n"
                                 "printf AFTER\n"
                                 "exec sleep 600\n");
        tmux_ = std::make_unique<TmuxSession>(options.columns, options.rows, "exec sh ./script", dir_.path());
    }

    [[nodiscard]] const TmuxSession& tmux() const { return *tmux_; }
    [[nodiscard]] const TempDir& dir() const { return dir_; }

    // The witness's report, once the program has ended.
    [[nodiscard]] std::string report() const
    {
        const std::optional<std::string> text = dir_.readOnceThere("report", 20000ms);
        EXPECT_TRUE(text.has_value());
        return text.value_or("");
    }

    // The exit status as the shell reports it, once Wine has ended.
    std::optional<int> status() const
    {
        const std::optional<std::string> text = dir_.readOnceThere("status", 20000ms);
        if (!text) {
            return std::nullopt;
        }
        return std::stoi(*text);
    }

    // Waits for the main menu: Wine's first start in a prefix takes a while.
    [[nodiscard]] bool waitForMainMenu() const
    {
        return waitUntilShows(tmux(), mainMenuScreen(), 1, 25, 30000ms) && waitUntilTakingKeys();
    }

    // Waits until Wine's console has made the pane's terminal raw, which it
    // does once the program first waits for a key, after drawing the screen:
    // a key typed before then is echoed by the terminal itself, a letter
    // beside the program's screen that the program cannot know of.
    [[nodiscard]] bool waitUntilTakingKeys() const
    {
        const std::string terminal = tmux().display("#{pane_tty}");
        const bool raw = eventually(
            [&] {
                const int fd = ::open(terminal.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
                termios modes{};
                const bool got = fd >= 0 && ::tcgetattr(fd, &modes) == 0;
                if (fd >= 0) {
                    ::close(fd);
                }
                return got && (modes.c_lflag & ECHO) == 0;
            },
            20000ms);
        EXPECT_TRUE(raw) << "the terminal " << terminal << " still echoes what is typed";
        return raw;
    }

    // Waits for the prompt below the exit screen, then presses a key.
    void closeTheWindow() const
    {
        ASSERT_TRUE(tmux().waitUntilText({kClosingPrompt})) << tmux().capture().text();
        tmux().sendKeys({"x"});
    }

private:
    TempDir dir_;
    std::unique_ptr<TmuxSession> tmux_;
};

// The program ended with status 0, and the exit screen stays, without the
// prompt; the shell goes on below it.
void expectTheExitScreenLeftAlone(const WineInPane& program)
{
    const TmuxSession& tmux = program.tmux();
    EXPECT_EQ(program.status(), 0);
    EXPECT_TRUE(waitUntilShows(tmux, exitScreen(), 1, 22));
    EXPECT_TRUE(tmux.waitUntilText({"AFTER"}));
    EXPECT_EQ(tmux.capture().text().find(kClosingPrompt), std::string::npos) << tmux.capture().text();
}

TEST(WineInTmux, ShowsTheMainMenuARegionAndLeavesTheExitScreenWithStatus0)
{
    const WineInPane program({});
    const TmuxSession& tmux = program.tmux();
    ASSERT_TRUE(program.waitForMainMenu());
    tmux.sendKeys({"c"});
    ASSERT_TRUE(waitUntilShows(tmux, regionMenuScreen('c')));
    tmux.sendKeys({"0"});
    // Its console its own: the exit screen, untouched, and below it the
    // prompt, until a key.
    ASSERT_TRUE(waitUntilShows(tmux, exitScreen(), 1, 23));
    ASSERT_TRUE(eventually([&] { return tmux.capture().rowText(kClosingPromptRow) == kClosingPrompt; }))
        << tmux.capture().text();
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(program.dir().read("status").has_value()) << "the program ended without the key";
    EXPECT_TRUE(waitUntilShows(tmux, exitScreen(), 1, 23));
    tmux.sendKeys({"x"});
    expectTheExitScreenLeftAlone(program);
}

// Started from a command prompt, whose console it shares, the program ends
// at once after the exit screen, as it does on Windows.
TEST(WineInTmux, FromACommandPromptTheExitScreenAwaitsNoKey)
{
    const WineInPane program({.fromCommandPrompt = true});
    const TmuxSession& tmux = program.tmux();
    ASSERT_TRUE(program.waitForMainMenu());
    tmux.sendKeys({"0"});
    expectTheExitScreenLeftAlone(program);
}

// Ctrl-C at the prompt ends the program at once, as it does on any screen.
TEST(WineInTmux, CtrlCAtTheClosingPromptEndsAtOnce)
{
    const WineInPane program({});
    const TmuxSession& tmux = program.tmux();
    ASSERT_TRUE(program.waitForMainMenu());
    tmux.sendKeys({"0"});
    ASSERT_TRUE(tmux.waitUntilText({kClosingPrompt})) << tmux.capture().text();
    tmux.sendKeys({"C-c"});
    EXPECT_EQ(program.status(), kCtrlCShellStatus);
}

TEST(WineInTmux, EncounterScreenRerollsWithLAndAnyOtherKeyReturns)
{
    const WineInPane program({});
    const TmuxSession& tmux = program.tmux();
    ASSERT_TRUE(program.waitForMainMenu());
    tmux.sendKeys({"c"});
    ASSERT_TRUE(waitUntilShows(tmux, regionMenuScreen('c')));
    // l on the no-encounter screen shows an encounter all the same.
    ASSERT_NO_FATAL_FAILURE(openEncounterScreen(tmux, "b"));
    // On an encounter screen l rerolls: a screen of the same kind again.
    tmux.sendKeys({"l"});
    ASSERT_TRUE(eventually([&] { return isRerollScreen(tmux.capture()); })) << tmux.capture().text();
    EXPECT_TRUE(tmux.capture().oddities().empty()) << tmux.capture().oddities();
    tmux.sendKeys({"x"});
    ASSERT_TRUE(waitUntilShows(tmux, regionMenuScreen('c')));
    tmux.sendKeys({"0"});
    program.closeTheWindow();
    EXPECT_EQ(program.status(), 0);
}

// encounters.exe --seed 42 shows, key for key, the screens the program's own
// code draws here for that seed and those keys, colours and all.
TEST(WineInTmux, ASeedGivesTheScreensItGivesOnLinux)
{
    const WineInPane program({.redirect = "--seed 42"});
    const TmuxSession& tmux = program.tmux();
    ASSERT_TRUE(program.waitForMainMenu());
    std::u32string typed;
    for (const char* key : {"c", "b", "l", "l", "l", "x", "b", "l"}) {
        tmux.sendKeys({key});
        typed += static_cast<char32_t>(key[0]);
        const Screen expected = seededScreenAfter(42, typed);
        ASSERT_TRUE(waitUntilShows(tmux, expected)) << "after " << key << "\n" << tmux.capture().text();
    }
    tmux.sendKeys({"0", "0"});
    program.closeTheWindow();
    EXPECT_EQ(program.status(), 0);
}

TEST(WineInTmux, KeysBeyondAsciiArrowsAndAltAreKeysNoScreenLists)
{
    const WineInPane program({});
    const TmuxSession& tmux = program.tmux();
    ASSERT_TRUE(program.waitForMainMenu());
    tmux.sendKeys(
        {"Up", "Down", "Left", "Right", "Home", "End", "PPage", "NPage", "F1", "F5", "F12", "M-c", "M-d"});
    tmux.type("\xC3\xA9\xC3\xBC\xE2\x82\xAC");  // é ü €
    // Each was one key the main menu does not list: the next key is taken
    // as the choice it is.
    tmux.sendKeys({"d"});
    EXPECT_TRUE(waitUntilShows(tmux, regionMenuScreen('d')));
    tmux.sendKeys({"0"});
    program.closeTheWindow();
    EXPECT_EQ(program.status(), 0);
}

// Wine's console takes the terminal's size when it starts and keeps it, so
// each window size is a run of its own here (the unit tests resize a console
// while the program runs).
TEST(WineInTmux, WindowOf24RowsShowsEveryScreenWithoutItsBlankLastRow)
{
    const WineInPane program({.rows = 24});
    const TmuxSession& tmux = program.tmux();
    EXPECT_TRUE(waitUntilShows(tmux, mainMenuScreen(), 1, 24, 30000ms));
    ASSERT_TRUE(program.waitUntilTakingKeys());
    tmux.sendKeys({"c"});
    EXPECT_TRUE(waitUntilShows(tmux, regionMenuScreen('c'), 1, 24));
    tmux.sendKeys({"0"});
    program.closeTheWindow();
    EXPECT_EQ(program.status(), 0);
    EXPECT_TRUE(tmux.waitUntilText({"May your party always see them before they see you!"}));
}

TEST(WineInTmux, SmallWindowShowsTheNoticeDuringWhichNoKeyActs)
{
    const WineInPane program({.columns = 60, .rows = 20});
    const TmuxSession& tmux = program.tmux();
    const std::vector<std::string> notice = smallWindowNotice(mainMenuScreen(), WindowSize{60, 20});
    ASSERT_TRUE(eventually([&] { return tmux.capture().rowText(1) == notice.front(); }, 30000ms))
        << tmux.capture().text();
    for (std::size_t row = 0; row < notice.size(); ++row) {
        EXPECT_EQ(tmux.capture().rowText(static_cast<int>(row) + 1), notice[row]);
    }
    ASSERT_TRUE(program.waitUntilTakingKeys());
    // Neither a choice nor 0 acts: the program goes on showing the notice.
    tmux.sendKeys({"c", "0"});
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(program.dir().read("status").has_value())
        << "the program ended on a key typed at the notice";
    EXPECT_EQ(tmux.capture().rowText(1), notice.front());
    tmux.sendKeys({"C-c"});
    EXPECT_EQ(program.status(), kCtrlCShellStatus) << "Ctrl-C ends it, as the notice says";
}

// A held key's worth of l typed while a no-encounter screen's tone sounds:
// the first l shows an encounter, the rest are dropped, and the program waits
// there. (At the Ruin one stretch in ten meets something, and l on its
// encounter screen checks again: l's that acted would bring the no-encounter
// screen back again and again, each time with its tone, for seconds.)
TEST(WineInTmux, OfTheKeysTypedDuringTheToneOnlyTheFirstActs)
{
    const WineInPane program({});
    const TmuxSession& tmux = program.tmux();
    ASSERT_TRUE(program.waitForMainMenu());
    tmux.sendKeys({"h"});
    ASSERT_TRUE(waitUntilShows(tmux, regionMenuScreen('h')));
    bool typed = false;
    for (int attempt = 0; attempt < 10 && !typed; ++attempt) {
        tmux.sendKeys({"g"});
        bool duringTone = false;
        ASSERT_TRUE(eventually([&] {
            const Pane pane = tmux.capture();
            if (!isRerollScreen(pane)) {
                return false;
            }
            duringTone =
                !isEncounterScreen(pane) && pane.text().find(kNoEncounterMessage) == std::string::npos;
            return true;
        })) << tmux.capture().text();
        if (duringTone) {
            tmux.type(std::string(30, 'l'));
            typed = true;
        } else {
            // An encounter, or the tone over before the pane showed it.
            tmux.sendKeys({"x"});
            ASSERT_TRUE(waitUntilShows(tmux, regionMenuScreen('h')));
        }
    }
    ASSERT_TRUE(typed) << "the tone's screen was never seen while the tone sounded";
    ASSERT_TRUE(eventually([&] { return isEncounterScreen(tmux.capture()); })) << tmux.capture().text();
    // Watched for longer than the dropped keys would have taken to act.
    const std::string shown = tmux.capture().text();
    for (int look = 0; look < 30; ++look) {
        std::this_thread::sleep_for(100ms);
        ASSERT_EQ(tmux.capture().text(), shown) << "the other l's were dropped: it waits there";
    }
    tmux.sendKeys({"x"});
    EXPECT_TRUE(waitUntilShows(tmux, regionMenuScreen('h'))) << "the next key typed acts at once";
    tmux.sendKeys({"0"});
    program.closeTheWindow();
    EXPECT_EQ(program.status(), 0);
}

// Keys from a pipe into a program that shows its screens in the console, so
// that its tones are waited out: every key acts, to the exit screen.
TEST(WineInTmux, KeysFromAPipeAllActThroughTheTones)
{
    const WineInPane program({.redirect = "<<'END'\nhg" + std::string(30, 'l') + "x0\nEND"});
    EXPECT_EQ(program.status(), 0);
    EXPECT_TRUE(waitUntilShows(program.tmux(), exitScreen(), 1, 22));
}

struct WayOut {
    const char* name;
    const char* redirect;  // for the program's standard input
    const char* key;       // typed on a region menu, or none
    const char* exitCode;  // as Windows gives it
};

void PrintTo(const WayOut& way, std::ostream* out)
{
    *out << way.name;
}

class WineWayOut : public ::testing::TestWithParam<WayOut> {};

// The console as the program found it, after it ends by each way Wine can
// show. (Wine cannot close a console window or log off: the unit tests call
// the control handler with those events.)
TEST_P(WineWayOut, LeavesTheConsoleAsItWas)
{
    const WayOut& way = GetParam();
    const WineInPane program({.redirect = way.redirect, .withWitness = true});
    const TmuxSession& tmux = program.tmux();
    if (way.key != nullptr) {
        ASSERT_TRUE(program.waitForMainMenu());
        tmux.sendKeys({"c"});
        ASSERT_TRUE(waitUntilShows(tmux, regionMenuScreen('c')));
        tmux.sendKeys({way.key});
    }
    const std::string report = program.report();
    const auto line = [&](const std::string& name) {
        const auto start = report.find(name + " ");
        return start == std::string::npos ? std::string("(none)")
                                          : report.substr(start + name.size() + 1,
                                                          report.find('\n', start) - start - name.size() - 1);
    };
    EXPECT_EQ(line("after"), line("before")) << report;
    EXPECT_NE(line("before"), "(none)") << report;
    EXPECT_EQ(line("status"), way.exitCode) << report;
}

INSTANTIATE_TEST_SUITE_P(Ways, WineWayOut,
                         ::testing::Values(WayOut{"ExitScreen", "", "0", "0"},
                                           WayOut{"CtrlC", "", "C-c", kCtrlCExitCode},
                                           WayOut{"EndOfInput", "< /dev/null", nullptr, "1"}),
                         byName<WayOut>);

TEST(WineInTmux, EndOfInputEndsWithStatus1AndAMessage)
{
    const WineInPane program({.redirect = "< /dev/null"});
    EXPECT_EQ(program.status(), 1);
    EXPECT_TRUE(program.tmux().waitUntilText({"encounters: the keyboard input has ended"}))
        << program.tmux().capture().text();
    EXPECT_TRUE(program.tmux().waitUntilText({"AFTER"}));
}

// Keys from a pipe and the screens into a file: the same bytes as the POSIX
// program writes for the same keys (ones that draw nothing at random), in
// colour and, with NO_COLOR set, without.
class WineRedirected : public ::testing::TestWithParam<const char*> {};

TEST_P(WineRedirected, WritesTheBytesThePosixProgramWrites)
{
    const TempDir dir;
    dir.write("keys", "x\xC3\xA9\x1b[Ac0");
    const std::string environment = std::string("env ") + GetParam() + " ";
    const std::string keys = " < " + quoted(dir.file("keys"));
    int windowsStatus = -1;
    int posixStatus = -1;
    runTool(
        {"sh", "-c",
         environment + "wine " + quoted(kWindowsProgram) + keys + " > " + quoted(dir.file("windows.out"))},
        &windowsStatus);
    runTool({"sh", "-c", environment + quoted(kPosixProgram) + keys + " > " + quoted(dir.file("posix.out"))},
            &posixStatus);
    EXPECT_EQ(windowsStatus, 0);
    EXPECT_EQ(posixStatus, 0);
    const std::optional<std::string> windows = dir.read("windows.out");
    const std::optional<std::string> posix = dir.read("posix.out");
    ASSERT_TRUE(windows && posix);
    EXPECT_GT(posix->size(), 1000U);
    EXPECT_TRUE(*windows == *posix) << "Windows wrote " << windows->size() << " bytes, POSIX "
                                    << posix->size();
}

INSTANTIATE_TEST_SUITE_P(Colours, WineRedirected, ::testing::Values("NO_COLOR=", "NO_COLOR=1"),
                         [](const auto& info) {
                             return std::string(info.param) == "NO_COLOR=" ? "InColour" : "WithoutColours";
                         });

TEST(WineRedirectedInput, KeysFromAPipeThatEndEndWithStatus1)
{
    int status = -1;
    const std::string out =
        runTool({"sh", "-c", "printf c | wine " + quoted(kWindowsProgram) + " 2>&1 >/dev/null"}, &status);
    EXPECT_EQ(status, 1);
    // Standard error is written in text mode, so a line ends as Windows ends
    // it. (Wine's first start in a new prefix writes lines of its own first.)
    const std::string message = "encounters: the keyboard input has ended\r\n";
    EXPECT_TRUE(out.ends_with(message)) << out;
}

// --help names where the Windows build's manual is: the text in the zip.
TEST(WineOptions, HelpSaysTheManualIsTheTextBesideTheProgram)
{
    int status = -1;
    const std::string out =
        runTool({"sh", "-c", "wine " + quoted(kWindowsProgram) + " --help 2>/dev/null"}, &status);
    EXPECT_EQ(status, 0);
    const std::string last = "\r\nThe manual: encounters.txt, beside encounters.exe\r\n";
    EXPECT_TRUE(out.ends_with(last)) << out;
    EXPECT_EQ(out.find("man 6"), std::string::npos) << out;
    // The screens are shown in a console window, as Windows calls it.
    EXPECT_NE(out.find("It needs a console window of 80 x 24 or more."), std::string::npos) << out;
    EXPECT_EQ(out.find("terminal"), std::string::npos) << out;
}

// An argument beyond the ANSI code page reaches the program as it was typed
// (read in UTF-16) and is echoed so: in UTF-8 into a pipe, as its characters
// in a console.
TEST(WineOptions, ARefusedArgumentIsEchoedAsItWasTyped)
{
    const std::string typed = "--\xD0\x96\xC3\xA9\xE2\x82\xAC";  // --Жé€
    int status = -1;
    const std::string out = runTool(
        {"sh", "-c", "wine " + quoted(kWindowsProgram) + " " + quoted(typed) + " 2>&1 >/dev/null"}, &status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(out.find("encounters: unknown option '" + typed + "'"), std::string::npos) << out;

    const WineInPane program({.redirect = quoted(typed)});
    EXPECT_EQ(program.status(), 2);
    EXPECT_TRUE(program.tmux().waitUntilText({"unknown option '" + typed + "'"}))
        << program.tmux().capture().text();
}

struct SheetCase {
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const SheetCase& c, std::ostream* out)
{
    *out << c.name;
}

class WineSheets : public ::testing::TestWithParam<SheetCase> {};

// The Windows build prints the same sheet as the POSIX build for the same
// arguments and seed, its lines ended as Windows ends them: the generator,
// its draws and the screens are the program's own on both.
TEST_P(WineSheets, AreThePosixBuildsLineForLine)
{
    const SheetCase& c = GetParam();
    std::string arguments;
    for (const std::string& argument : c.arguments) {
        arguments += ' ';
        arguments += quoted(argument);
    }
    int status = -1;
    const std::string windows =
        runTool({"sh", "-c", "wine " + quoted(kWindowsProgram) + arguments + " 2>/dev/null"}, &status);
    EXPECT_EQ(status, 0);
    std::vector<std::string> posixArguments = {kPosixProgram};
    posixArguments.insert(posixArguments.end(), c.arguments.begin(), c.arguments.end());
    const std::string posix = runTool(posixArguments);
    ASSERT_FALSE(posix.empty());
    std::string unixLines;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (windows[i] == '\r' && i + 1 < windows.size() && windows[i + 1] == '\n') {
            continue;
        }
        unixLines += windows[i];
    }
    EXPECT_EQ(unixLines, posix);
    EXPECT_EQ(windows.size() - unixLines.size(),
              static_cast<std::size_t>(std::count(posix.begin(), posix.end(), '\n')))
        << "every line ends in CR LF";
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, WineSheets,
    ::testing::Values(
        SheetCase{"Roll", {"roll", "c", "b", "--stretches", "6", "--seed", "42"}},
        SheetCase{"RollByName", {"roll", "mirkwood", "around dol", "--stretches", "40", "--seed", "7"}},
        SheetCase{"WaterholeJson",
                  {"roll", "h", "f", "--stretches", "30", "--seed", "18446744073709551615", "--json"}},
        SheetCase{"List", {"list"}},
        SheetCase{"Journey",
                  {"roll", "c", "a", "3", "then", "c", "b", "2", "then", "mirkwood", "skaurils", "1",
                   "--seed", "42"}},
        SheetCase{"JourneyCompact",
                  {"roll", "g", "a", "4", "then", "h", "f", "6", "then", "i", "t\xC3\xBCr", "3", "--seed",
                   "18446744073709551615", "--format", "compact"}},
        SheetCase{"JourneyMarkdown",
                  {"roll", "i", "g", "2", "then", "g", "b", "3", "then", "e", "a", "40", "then", "h", "f",
                   "5", "--seed", "11", "--format=markdown"}},
        SheetCase{"JourneyJson", {"roll", "h", "f", "20", "then", "j", "a", "5", "--seed", "7", "--json"}},
        SheetCase{"Encounter", {"--encounter", "--seed", "3", "roll", "c", "b", "10", "--format", "compact"}},
        SheetCase{"Chances", {"list", "c", "b"}}, SheetCase{"ChancesJson", {"list", "g", "l", "--json"}},
        // The sample tables file, opened by the name as given, rolled, listed and checked as on POSIX.
        SheetCase{"OwnTables", {"--tables", ENCOUNTERS_SAMPLE_TABLES, "roll", "k", "a", "12", "--seed", "5"}},
        SheetCase{"OwnTablesJourneyJson",
                  {"roll", "k", "a", "3", "then", "c", "a", "3", "--seed", "9", "--json", "--tables",
                   ENCOUNTERS_SAMPLE_TABLES}},
        SheetCase{"OwnTablesChances", {"list", "k", "a", "--tables", ENCOUNTERS_SAMPLE_TABLES}},
        SheetCase{"OwnTablesChecked", {"check", ENCOUNTERS_SAMPLE_TABLES}}),
    byName<SheetCase>);

// A sheet sent into a file or a pipe is UTF-8 whatever code page the console
// reads (the README tells a user of code page 437 to switch to 65001 before
// piping one into more): the same bytes as the POSIX program's, lines ended
// in CR LF. Written straight to that console, the same sheet shows as its
// characters.
TEST(WineSheetsInCodePage437, AreUtf8InAFileAndTheirCharactersInTheConsole)
{
    const TempDir dir;
    runTool({"cp", kWindowsProgram, dir.file("encounters.exe")});
    const std::string inConsole =
        "cd " + quoted(dir.path()) + " && wine cmd /c \"chcp 437 > nul & encounters.exe list > list.txt\"";
    int status = -1;
    runTool({"script", "-qec", inConsole, "/dev/null"}, &status);
    EXPECT_EQ(status, 0);
    const std::optional<std::string> windows = dir.read("list.txt");
    ASSERT_TRUE(windows.has_value());
    std::string unixLines = *windows;
    for (std::size_t at = unixLines.find("\r\n"); at != std::string::npos; at = unixLines.find("\r\n", at)) {
        unixLines.erase(at, 1);
    }
    const std::string posix = runTool({kPosixProgram, "list"});
    ASSERT_NE(posix.find("T\xC3\xBCr Beterka"), std::string::npos)
        << "the sheet was meant to hold a name beyond ASCII";
    EXPECT_EQ(unixLines, posix);

    // In a console (a tmux pane): Greater Harad's list, which holds the name.
    dir.write("script", "wine cmd /c \"chcp 437 > nul & encounters.exe list i\"\nexec sleep 600\n");
    const TmuxSession shown(80, 25, "exec sh ./script", dir.path());
    EXPECT_TRUE(shown.waitUntilText({"g  T\xC3\xBCr Beterka for 1 mile or 2 hours one roll"}))
        << shown.capture().text();
}

}  // namespace
