// The built program in a tmux pane: what the terminal shows, keys as a real
// keyboard sends them, every way out, suspend and resume, and resizes.

#include <gtest/gtest.h>
#include <csignal>
#include <memory>

#include "console/screen_text.hpp"
#include "expected_screens.hpp"
#include "processes.hpp"
#include "support/case_names.hpp"
#include "support/json_lines.hpp"
#include "tmux_session.hpp"

namespace {

const std::string kProgram = ENCOUNTERS_PROGRAM;

// The program run from a shell script in a pane. The script notes the
// terminal's modes before and after the program (stty -g), the program's pid
// and its exit status as the shell sees it, each file written under another
// name and then renamed, so that a file that is there is whole. It then
// prints AFTER in whatever attributes the program left behind and stays, so
// the pane keeps what the program left on it. It survives Ctrl-C and Ctrl-\,
// which the terminal sends to it as well as to the program.
class ProgramInPane {
public:
    // tail follows the program's name in the shell's command: its
    // arguments, a redirection.
    explicit ProgramInPane(const std::string& tail = "")
    {
        dir_.write("start", "echo $$ > pid.new && mv pid.new pid\nexec '" + kProgram + "' " + tail + "\n");
        dir_.write("script",
                   "trap 'true' INT QUIT\n"
                   "ulimit -c 0\n"
                   "stty -g > before.new && mv before.new before\n"
                   "sh ./start\n"
                   "echo $? > status.new && mv status.new status\n"
                   "stty -g > after.new && mv after.new after\n"
                   "printf AFTER\n"
                   "exec sleep 600\n");
        tmux_ = std::make_unique<TmuxSession>(80, 25, "exec sh ./script", dir_.path());
    }

    [[nodiscard]] const TmuxSession& tmux() const { return *tmux_; }

    // The program's pid, once the script has started it.
    pid_t pid() const
    {
        const std::optional<std::string> text = dir_.readOnceThere("pid");
        EXPECT_TRUE(text.has_value()) << "the program never started";
        return text ? std::stoi(*text) : 0;
    }

    // The program's exit status as the shell reports it, once it has ended.
    std::optional<int> status() const
    {
        const std::optional<std::string> text = dir_.readOnceThere("status");
        if (!text) {
            return std::nullopt;
        }
        return std::stoi(*text);
    }

    // The terminal's modes before and after the program.
    void expectModesAsBefore() const
    {
        const std::optional<std::string> after = dir_.readOnceThere("after");
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(*after, dir_.read("before").value_or("?"));
    }

    // What the program left: AFTER in the terminal's own colours, and the
    // cursor shown.
    void expectAttributesAndCursorReset() const
    {
        ASSERT_TRUE(tmux().waitUntilText({"AFTER"}));
        const Pane pane = tmux().capture();
        for (int row = 1; row <= 25; ++row) {
            for (int column = 1; column <= 76; ++column) {
                std::string word;
                for (int i = 0; i < 5; ++i) {
                    appendUtf8(word, pane.at(column + i, row).ch);
                }
                if (word == "AFTER") {
                    EXPECT_EQ(pane.at(column, row).foreground, Pane::kDefaultColour);
                    EXPECT_EQ(pane.at(column, row).background, Pane::kDefaultColour);
                }
            }
        }
        EXPECT_EQ(tmux().display("#{cursor_flag}"), "1") << "cursor shown";
    }

private:
    TempDir dir_;
    std::unique_ptr<TmuxSession> tmux_;
};

}  // namespace

TEST(ProgramInTmux, ShowsTheMainMenuOpensARegionAndLeavesTheExitScreen)
{
    const ProgramInPane program;
    const TmuxSession& tmux = program.tmux();
    ASSERT_TRUE(tmux.waitUntilShows(mainMenuScreen()));
    const Pane pane = tmux.capture();
    EXPECT_EQ(pane.rowText(1), "Commands: 0 » EXiT");
    EXPECT_EQ(pane.at(1, 1).foreground, static_cast<int>(Colour::Yellow));
    EXPECT_EQ(pane.at(1, 1).background, static_cast<int>(Colour::Blue));
    EXPECT_EQ(pane.rowText(6), "c » Mirkwood");
    EXPECT_EQ(pane.at(1, 6).foreground, static_cast<int>(Colour::Blue));
    EXPECT_EQ(tmux.display("#{alternate_on}"), "0") << "the normal screen, not the alternate one";

    tmux.sendKeys({"c"});
    EXPECT_TRUE(tmux.waitUntilShows(regionMenuScreen('c')));
    tmux.sendKeys({"0"});
    EXPECT_EQ(program.status(), 0);
    // The exit screen takes rows 1 to 22; the script's AFTER comes below it.
    EXPECT_TRUE(tmux.waitUntilShows(exitScreen(), 1, 22));
    program.expectModesAsBefore();
    program.expectAttributesAndCursorReset();
}

// encounters --seed 42 on the terminal replays a session exactly: each
// screen, colours and all, is the one the program's own code draws for that
// seed and those keys, and each stretch's rows are what roll prints for a
// journey of three legs through Mirkwood with the same seed (within a leg,
// travelling on with l after an encounter, and after a no-encounter screen
// back to the menu and the sub-area again; a new leg, a key back to the
// menu and the new sub-area's key).
TEST(ProgramInTmux, ASeedReplaysTheScreensThatRollPrints)
{
    const std::string json = runTool(
        {kProgram, "roll", "c", "b", "3", "then", "c", "a", "2", "then", "c", "c", "--seed", "42", "--json"});
    const std::vector<Json> stretches = readJsonLines(json);
    ASSERT_EQ(stretches.size(), 6U);

    const ProgramInPane program("--seed 42");
    const TmuxSession& tmux = program.tmux();
    ASSERT_TRUE(tmux.waitUntilShows(mainMenuScreen()));
    std::u32string typed;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const std::string subArea = stretches[i]["subArea"].get<std::string>();
        std::vector<std::string> keys = {"c", subArea};
        if (i > 0) {
            const bool sameLeg = stretches[i]["leg"] == stretches[i - 1]["leg"];
            keys = sameLeg && stretches[i - 1]["encounter"].get<bool>()
                       ? std::vector<std::string>{"l"}
                       : std::vector<std::string>{"x", subArea};
        }
        for (const std::string& key : keys) {
            typed += static_cast<char32_t>(key[0]);
        }
        tmux.sendKeys(keys);
        const Screen expected = seededScreenAfter(42, typed);
        ASSERT_TRUE(tmux.waitUntilShows(expected)) << "stretch " << i + 1 << "\n" << tmux.capture().text();
        EXPECT_EQ(screenLines(expected, 2, false), jsonStrings(stretches[i]["lines"])) << "stretch " << i + 1;
    }
}

TEST(ProgramInTmux, KeysNoScreenListsLeaveTheMainMenuAsItIs)
{
    // Alt+c sends ESC c: read as two keys it would open Mirkwood, and the d
    // after it would then be read on Mirkwood's menu instead of opening the
    // White Mountains.
    const ProgramInPane program;
    const TmuxSession& tmux = program.tmux();
    ASSERT_TRUE(tmux.waitUntilShows(mainMenuScreen()));
    tmux.sendKeys({"Up", "Down", "Left", "Right", "Home", "End", "PPage", "NPage", "IC",     "DC",
                   "F1", "F5",   "F12",  "M-c",   "ü",    "€",   "Enter", "Tab",   "BSpace", "d"});
    EXPECT_TRUE(tmux.waitUntilShows(regionMenuScreen('d')));
}

TEST(ProgramInTmux, PastedKeysAreTakenOneByOneInOrder)
{
    const ProgramInPane program;
    const TmuxSession& tmux = program.tmux();
    ASSERT_TRUE(tmux.waitUntilShows(mainMenuScreen()));
    tmux.paste("cb");
    // c opens Mirkwood, b rolls for Around Dol Guldur on it; 0 there goes
    // back to Mirkwood's menu.
    ASSERT_TRUE(eventually([&] { return tmux.capture().rowText(1) == kRerollBar; })) << tmux.capture().text();
    tmux.sendKeys({"0"});
    EXPECT_TRUE(tmux.waitUntilShows(regionMenuScreen('c')));
}

TEST(ProgramInTmux, AnyKeyPressOnAnEncounterScreenReturnsToTheRegionMenuOnce)
{
    // Each press is one key: the encounter screen ends once and the region
    // menu then waits. Were Alt+b read as ESC and b, the b would roll for
    // Around Dol Guldur again and the final 0 would not end the program.
    const ProgramInPane program;
    const TmuxSession& tmux = program.tmux();
    ASSERT_TRUE(tmux.waitUntilShows(mainMenuScreen()));
    tmux.sendKeys({"c"});
    ASSERT_TRUE(tmux.waitUntilShows(regionMenuScreen('c')));
    for (const char* key : {"Up", "F5", "Escape", "M-b", "ü"}) {
        SCOPED_TRACE(key);
        openEncounterScreen(tmux, "b");
        tmux.sendKeys({key});
        ASSERT_TRUE(tmux.waitUntilShows(regionMenuScreen('c')));
    }
    tmux.sendKeys({"0"});
    EXPECT_EQ(program.status(), 0);
}

struct WayOut {
    const char* name;
    const char* redirect;      // for the program's standard input
    const char* key;           // typed, or
    int signal;                // sent to the program
    int status;                // as the shell reports it
    bool atTheNotice = false;  // typed while the small-window notice is up
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const WayOut& c, std::ostream* out)
{
    *out << c.name;
}

class ProgramWayOut : public ::testing::TestWithParam<WayOut> {};

TEST_P(ProgramWayOut, LeavesTheTerminalAsItWas)
{
    const WayOut& way = GetParam();
    const ProgramInPane program(way.redirect);
    const TmuxSession& tmux = program.tmux();
    const pid_t pid = program.pid();
    if (way.key != nullptr || way.signal != 0) {
        // On a region menu first, so that colours and raw mode are in use.
        ASSERT_TRUE(tmux.waitUntilShows(mainMenuScreen()));
        tmux.sendKeys({"c"});
        ASSERT_TRUE(tmux.waitUntilShows(regionMenuScreen('c')));
    }
    if (way.atTheNotice) {
        // No key acts behind the notice, but these still do their work.
        tmux.resize(60, 20);
        ASSERT_TRUE(tmux.waitUntilText({"The window is 60 x 20."}));
    }
    if (way.key != nullptr) {
        tmux.sendKeys({way.key});
    }
    if (way.signal != 0) {
        ASSERT_EQ(::kill(pid, way.signal), 0);
    }
    EXPECT_EQ(program.status(), way.status);
    program.expectModesAsBefore();
    program.expectAttributesAndCursorReset();
}

INSTANTIATE_TEST_SUITE_P(Ways, ProgramWayOut,
                         ::testing::Values(WayOut{"CtrlC", "", "C-c", 0, 128 + SIGINT},
                                           WayOut{"CtrlBackslash", "", "C-\\", 0, 128 + SIGQUIT},
                                           WayOut{"CtrlCAtTheNotice", "", "C-c", 0, 128 + SIGINT, true},
                                           WayOut{"CtrlBackslashAtTheNotice", "", "C-\\", 0, 128 + SIGQUIT,
                                                  true},
                                           WayOut{"Sigterm", "", nullptr, SIGTERM, 128 + SIGTERM},
                                           WayOut{"Sighup", "", nullptr, SIGHUP, 128 + SIGHUP},
                                           WayOut{"EndOfInput", "< /dev/null", nullptr, 0, 1}),
                         byName<WayOut>);

TEST(ProgramInTmux, EndOfInputEndsAtOnceWithAMessage)
{
    const ProgramInPane program("< /dev/null");
    EXPECT_EQ(program.status(), 1);
    EXPECT_TRUE(program.tmux().waitUntilText({"encounters: the keyboard input has ended\n"}));
}

struct JobShell {
    const char* name;
    const char* command;
    // bash puts its own modes back on the terminal when a job stops; dash
    // leaves them as the job left them, so only there do they show whether
    // the program restored them before it stopped.
    bool showsModesLeftByAStoppedJob;
};

void PrintTo(const JobShell& shell, std::ostream* out)
{
    *out << shell.name;
}

class CtrlZ : public ::testing::TestWithParam<JobShell> {};

// Under an interactive shell with job control: a process group no shell
// controls is never stopped by the kernel.
TEST_P(CtrlZ, SuspendsWithTheTerminalRestoredThenFgRepaints)
{
    const JobShell& shell = GetParam();
    const TempDir dir;
    const TmuxSession tmux(80, 25, std::string("env PS1='$ ' HISTFILE=/dev/null ") + shell.command,
                           dir.path());
    tmux.type("stty -g > before.new && mv before.new before\n");
    ASSERT_TRUE(dir.readOnceThere("before").has_value());
    tmux.type("'" + kProgram + "'\n");
    ASSERT_TRUE(tmux.waitUntilShows(mainMenuScreen()));
    tmux.sendKeys({"c"});
    ASSERT_TRUE(tmux.waitUntilShows(regionMenuScreen('c')));

    tmux.sendKeys({"C-z"});
    ASSERT_TRUE(tmux.waitUntilText({"Stopped"}));
    if (shell.showsModesLeftByAStoppedJob) {
        tmux.type("stty -g > stopped.new && mv stopped.new stopped\n");
        const std::optional<std::string> stopped = dir.readOnceThere("stopped");
        ASSERT_TRUE(stopped.has_value());
        EXPECT_EQ(stopped, dir.read("before"));
    }

    tmux.type("fg\n");
    EXPECT_TRUE(tmux.waitUntilShows(regionMenuScreen('c')))
        << "every cell painted again over the shell's lines";
    tmux.sendKeys({"b"});  // one key, no Enter: raw mode is back
    EXPECT_TRUE(eventually([&] { return tmux.capture().rowText(1) == kRerollBar; })) << tmux.capture().text();
    tmux.sendKeys({"0"});
    ASSERT_TRUE(tmux.waitUntilShows(regionMenuScreen('c')));
    tmux.sendKeys({"0"});
    ASSERT_TRUE(tmux.waitUntilShows(exitScreen(), 1, 22));
    tmux.type("echo $? > status; stty -g > after.new && mv after.new after\n");
    const std::optional<std::string> after = dir.readOnceThere("after");
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(dir.read("status"), "0\n");
    EXPECT_EQ(after, dir.read("before"));
}

INSTANTIATE_TEST_SUITE_P(Shells, CtrlZ,
                         ::testing::Values(JobShell{"Bash", "bash --norc --noprofile -i", false},
                                           JobShell{"Dash", "dash -i", true}),
                         byName<JobShell>);

// Ctrl-Z works behind the small-window notice too; fg brings the notice
// back, and the screen returns once the window is large enough.
TEST(ProgramInTmux, CtrlZSuspendsAtTheNoticeAndFgResumesThere)
{
    const TempDir dir;
    const TmuxSession tmux(80, 25, "env PS1='$ ' dash -i", dir.path());
    tmux.type("'" + kProgram + "'\n");
    ASSERT_TRUE(tmux.waitUntilShows(mainMenuScreen()));
    tmux.resize(60, 20);
    ASSERT_TRUE(tmux.waitUntilText({"The window is 60 x 20."}));
    tmux.sendKeys({"C-z"});
    ASSERT_TRUE(tmux.waitUntilText({"Stopped"}));
    tmux.type("fg\n");
    EXPECT_TRUE(eventually([&] {
        const Pane pane = tmux.capture();
        return pane.text().find("Stopped") == std::string::npos &&
               pane.rowText(1) == "This program needs 80 x 24." &&
               pane.rowText(2) == "The window is 60 x 20.";
    })) << "the notice painted again over the shell's lines: "
        << tmux.capture().text();
    tmux.resize(80, 25);
    EXPECT_TRUE(tmux.waitUntilShows(mainMenuScreen()));
    tmux.sendKeys({"0"});
    EXPECT_TRUE(tmux.waitUntilShows(exitScreen(), 1, 22));
}

TEST(ProgramInTmux, ASmallWindowShowsANoticeAndTheScreenComesBack)
{
    const ProgramInPane program;
    const TmuxSession& tmux = program.tmux();
    ASSERT_TRUE(tmux.waitUntilShows(mainMenuScreen()));
    tmux.sendKeys({"c"});
    ASSERT_TRUE(tmux.waitUntilShows(regionMenuScreen('c')));

    tmux.resize(60, 20);
    EXPECT_TRUE(tmux.waitUntilText({"This program needs 80 x 24.", "The window is 60 x 20.",
                                    "Please make the window 20 columns wider and 4 rows taller."}));
    tmux.resize(80, 24);
    EXPECT_TRUE(tmux.waitUntilShows(regionMenuScreen('c'), 1, 24)) << "row 25 is blank: 24 rows show it all";
    tmux.resize(80, 25);
    EXPECT_TRUE(tmux.waitUntilShows(regionMenuScreen('c')));

    // Larger than needed: the screen keeps to the top-left 80 x 25 cells.
    tmux.resize(100, 30);
    EXPECT_TRUE(eventually([&] { return tmux.display("#{pane_width}x#{pane_height}") == "100x30"; }));
    EXPECT_TRUE(tmux.waitUntilShows(regionMenuScreen('c')));
    const Pane large = tmux.capture();
    for (int row = 1; row <= 30; ++row) {
        for (int column = row <= 25 ? 81 : 1; column <= 100; ++column) {
            EXPECT_EQ(large.at(column, row).ch, U' ') << "column " << column << " row " << row;
        }
    }

    // A key typed while the notice is up does nothing: the screen comes back
    // as it was, and takes keys again.
    tmux.resize(60, 20);
    ASSERT_TRUE(tmux.waitUntilText({"The window is 60 x 20."}));
    tmux.sendKeys({"0"});
    tmux.resize(80, 25);
    EXPECT_TRUE(tmux.waitUntilShows(regionMenuScreen('c'))) << "not the exit screen";
    tmux.sendKeys({"0"});
    // Rows 1 to 22 only: once the program has ended, the script's AFTER
    // may already stand below the exit screen.
    EXPECT_TRUE(tmux.waitUntilShows(exitScreen(), 1, 22));
    EXPECT_EQ(program.status(), 0);
}

// The sample tables file played: its region on the main menu under the next
// free key, its menu, its link to Mirkwood, and its sub-area's first stretch
// as roll prints it for the same seed and file.
TEST(ProgramInTmux, PlaysTheSampleTablesFile)
{
    const std::string sample = ENCOUNTERS_SOURCE_DIR "/examples/greyfen_vale.toml";
    const std::string json =
        runTool({kProgram, "roll", "k", "a", "--seed", "9", "--tables", sample, "--json"});
    const std::vector<Json> stretches = readJsonLines(json);
    ASSERT_EQ(stretches.size(), 1U);

    const ProgramInPane program("--seed 9 --tables '" + sample + "'");
    const TmuxSession& tmux = program.tmux();
    ASSERT_TRUE(tmux.waitUntilText({"k » Greyfen Vale"})) << tmux.capture().text();
    EXPECT_EQ(tmux.capture().rowText(14), "k » Greyfen Vale");
    tmux.sendKeys({"k"});
    ASSERT_TRUE(tmux.waitUntilText({"Greyfen Vale! Choose area more closely, please:"}))
        << tmux.capture().text();
    const Pane menu = tmux.capture();
    EXPECT_EQ(menu.rowText(4), "The fens");
    EXPECT_EQ(menu.at(1, 4).foreground, static_cast<int>(Colour::Yellow));
    EXPECT_EQ(menu.rowText(5), "a » Fen paths for 2 miles or 2 hours one roll");
    EXPECT_EQ(menu.rowText(7), "b » Mirkwood");
    tmux.sendKeys({"a"});
    const std::vector<std::string> lines = jsonStrings(stretches[0]["lines"]);
    ASSERT_TRUE(eventually([&] {
        const Pane pane = tmux.capture();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (pane.rowText(static_cast<int>(i) + 2) != lines[i]) {
                return false;
            }
        }
        return pane.rowText(1).starts_with("Commands: 0 » EXiT     l » Reroll");
    })) << tmux.capture().text();
    tmux.sendKeys({"x", "b"});
    EXPECT_TRUE(tmux.waitUntilShows(regionMenuScreen('c')));
    tmux.sendKeys({"0"});
    EXPECT_EQ(program.status(), 0);
    program.expectModesAsBefore();
}
