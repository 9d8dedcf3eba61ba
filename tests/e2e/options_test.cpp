// The built program's command line and the environment it heeds: the usual
// options, a terminal that cannot move the cursor (TERM=dumb), and NO_COLOR.
// Each run has a pseudo-terminal of its own as its controlling terminal, so
// that "leaves the terminal untouched" is seen on a real one.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "processes.hpp"
#include "support/case_names.hpp"
#include "support/drain.hpp"

namespace {

const std::string kProgram = ENCOUNTERS_PROGRAM;
const std::string kVersion = ENCOUNTERS_VERSION;

struct Finished {
    std::optional<Ending> ending;
    std::string terminal;  // what reached the pseudo-terminal
    std::string out;       // standard output, when it is a pipe
    std::string errors;    // standard error, when it is a pipe
    bool modesAsBefore = false;
};

struct Setup {
    std::vector<std::string> arguments;
    std::vector<std::string> environment;  // NAME=value to set, or NAME alone to unset
    bool outputsArePipes = false;          // else all three standard descriptors are the terminal
    std::string keys;                      // typed once the first frame is out
};

// What the program draws next on the terminal: at least one frame, with
// what follows it closely (a frame read in parts), and after a tone (the
// bell) the frame that follows it, so that a key typed next is not typed
// during the tone, however slow the machine.
std::string untilDrawn(int master)
{
    std::string drawn;
    const auto settled = [&] {
        const auto bell = drawn.rfind('\a');
        return !drawn.empty() && (bell == std::string::npos || bell + 1 < drawn.size());
    };
    for (;;) {
        if (!eventually([&] {
                drawn += drain(master, 0);
                return settled();
            })) {
            ADD_FAILURE() << "nothing drawn after a key, or nothing after its tone: " << drawn;
            return drawn;
        }
        const std::string more = drain(master, 100);
        if (more.empty()) {
            return drawn;
        }
        drawn += more;
    }
}

// Runs the program on a pseudo-terminal of 80 x 25.
Finished runOnTerminal(const Setup& setup)
{
    Finished run;
    int master = -1;
    int slave = -1;
    winsize size{25, 80, 0, 0};
    if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
        ADD_FAILURE() << "openpty failed";
        return run;
    }
    termios before{};
    ::tcgetattr(slave, &before);
    int out[2];
    int errors[2];
    if (::pipe(out) != 0 || ::pipe(errors) != 0) {
        ADD_FAILURE() << "pipe failed";
        return run;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        ::ioctl(slave, TIOCSCTTY, 0);
        ::dup2(slave, STDIN_FILENO);
        ::dup2(setup.outputsArePipes ? out[1] : slave, STDOUT_FILENO);
        ::dup2(setup.outputsArePipes ? errors[1] : slave, STDERR_FILENO);
        ::closefrom(STDERR_FILENO + 1);
        for (const std::string& setting : setup.environment) {
            const auto equals = setting.find('=');
            if (equals == std::string::npos) {
                ::unsetenv(setting.c_str());
            } else {
                ::setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
            }
        }
        std::vector<char*> argv{const_cast<char*>(kProgram.c_str())};
        for (const std::string& argument : setup.arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(kProgram.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(errors[1]);
    // One key at a time, once the screen before it is drawn, as a person
    // types them: of keys typed during a tone only the first acts.
    run.terminal = setup.keys.empty() ? drain(master, 300) : untilDrawn(master);
    for (const char key : setup.keys) {
        [[maybe_unused]] const auto written = ::write(master, &key, 1);
        run.terminal += untilDrawn(master);
    }
    run.ending = waitForChild(pid, 10000ms);
    run.terminal += drain(master, 100);
    run.out = drain(out[0], 100);
    run.errors = drain(errors[0], 100);
    termios after{};
    ::tcgetattr(slave, &after);
    run.modesAsBefore =
        after.c_lflag == before.c_lflag && after.c_iflag == before.c_iflag && after.c_oflag == before.c_oflag;
    for (const int fd : {master, slave, out[0], errors[0]}) {
        ::close(fd);
    }
    return run;
}

enum class Stream { Out, Errors };

struct ArgumentCase {
    const char* name;
    std::vector<std::string> arguments;
    Stream stream;        // where the answer goes; the other stays empty
    const char* pattern;  // the whole answer, as a regular expression
    int status;
};

void PrintTo(const ArgumentCase& c, std::ostream* out)
{
    *out << c.name;
}

class Arguments : public ::testing::TestWithParam<ArgumentCase> {};

// Each option answers on its own stream with its own status, and none of
// them touches the terminal: nothing is drawn, its modes stay as they were.
TEST_P(Arguments, AnswerAndLeaveTheTerminalAlone)
{
    const ArgumentCase& c = GetParam();
    const Finished run = runOnTerminal({.arguments = c.arguments, .outputsArePipes = true});
    ASSERT_TRUE(run.ending.has_value()) << "still running: it did not answer and end";
    EXPECT_TRUE(run.ending->exited);
    EXPECT_EQ(run.ending->status, c.status);
    const std::string& answer = c.stream == Stream::Out ? run.out : run.errors;
    const std::string& other = c.stream == Stream::Out ? run.errors : run.out;
    EXPECT_TRUE(std::regex_match(answer, std::regex(c.pattern))) << answer;
    EXPECT_EQ(other, "");
    EXPECT_EQ(run.terminal, "") << "nothing sent to the terminal";
    EXPECT_TRUE(run.modesAsBefore);
}

const std::string kUsage =
    "Usage: encounters \\[--seed S\\] \\[--tables FILE\\] \\[--no-built-in\\]\n"
    "       encounters roll LEG \\[then LEG\\]\\.\\.\\. \\[--seed S\\] \\[--stretches N\\]\n"
    "                  \\[--encounter\\] \\[--format F\\] \\[--json\\] \\[--tables FILE\\]\n"
    "                  \\[--no-built-in\\]\n"
    "       encounters list \\[REGION \\[SUBAREA\\]\\] \\[--format F\\] \\[--json\\] \\[--tables FILE\\]\n"
    "                  \\[--no-built-in\\]\n"
    "       encounters check FILE\\.\\.\\. \\[--no-built-in\\]\n"
    "       encounters export \\[REGION \\[SUBAREA\\]\\] \\[--tables FILE\\] \\[--no-built-in\\]\n"
    "       encounters --help \\| --version\n\n"
    "A referee's aid[^]*Keys: [^]*  -h, --help [^]*  -V, --version [^]*      --seed S [^]*"
    "      --stretches N [^]*      --encounter [^]*      --format F [^]*      --json [^]*"
    "\nThe manual: man 6 encounters\n";
// A sheet into a pipe: plain text, no escape sequence anywhere.
const std::string kRollSheet =
    "# c b: stretch 1, seed 42\n# Mirkwood, Around Dol Guldur for 3 miles or 3 hours one roll\n"
    "[^\x1b]*\n# c b: stretch 2, seed 42\n# Mirkwood, [^\x1b]*";
const std::string kList =
    "a  Eryn Vorn, Black Wood and Rast Vorn\n   a  [^\x1b;]*\nj  Rohan\n   a  [^\x1b;]*";
const std::string kRollJson = "(\\{\"region\":\"h\",[^\n\x1b]*\\}\n){3}";

// A refusal: one line on standard error, status 2.
ArgumentCase refusal(const char* name, std::vector<std::string> arguments, const char* line)
{
    return {name, std::move(arguments), Stream::Errors, line, 2};
}
const std::string kVersionLine =
    "encounters " + std::regex_replace(kVersion, std::regex("\\."), "\\.") + "\n";

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Arguments,
    ::testing::Values(ArgumentCase{"Help", {"--help"}, Stream::Out, kUsage.c_str(), 0},
                      ArgumentCase{"ShortHelp", {"-h"}, Stream::Out, kUsage.c_str(), 0},
                      ArgumentCase{"Version", {"--version"}, Stream::Out, kVersionLine.c_str(), 0},
                      ArgumentCase{"ShortVersion", {"-V"}, Stream::Out, kVersionLine.c_str(), 0},
                      ArgumentCase{"HelpBeforeVersion", {"--version", "-h"}, Stream::Out, kUsage.c_str(), 0},
                      ArgumentCase{"UnknownOption",
                                   {"-x"},
                                   Stream::Errors,
                                   "encounters: unknown option '-x'; try 'encounters --help'\n",
                                   2},
                      ArgumentCase{"Extra",
                                   {"extra"},
                                   Stream::Errors,
                                   "encounters: unexpected argument 'extra'; try 'encounters --help'\n",
                                   2},
                      ArgumentCase{"HelpWithAnExtra", {"--help", "extra"}, Stream::Out, kUsage.c_str(), 0},
                      ArgumentCase{"LongOptionMisspelt",
                                   {"--hepl"},
                                   Stream::Errors,
                                   "encounters: unknown option '--hepl'; try 'encounters --help'\n",
                                   2},
                      ArgumentCase{"RollHelp", {"roll", "c", "--help"}, Stream::Out, kUsage.c_str(), 0},
                      ArgumentCase{
                          "VersionWithRoll", {"roll", "c", "b", "-V"}, Stream::Out, kVersionLine.c_str(), 0},
                      ArgumentCase{"OptionsBeforeRoll",
                                   {"--seed=42", "--stretches", "2", "roll", "mirkwood", "around dol"},
                                   Stream::Out,
                                   kRollSheet.c_str(),
                                   0},
                      ArgumentCase{"Roll",
                                   {"roll", "mirkwood", "around dol", "--seed=42", "--stretches", "2"},
                                   Stream::Out,
                                   kRollSheet.c_str(),
                                   0},
                      ArgumentCase{"RollJson",
                                   {"roll", "h", "f", "--json", "--stretches=3", "--seed", "1"},
                                   Stream::Out,
                                   kRollJson.c_str(),
                                   0},
                      ArgumentCase{"List", {"list"}, Stream::Out, kList.c_str(), 0}),
    byName<ArgumentCase>);

// Every fault of roll, list and --seed: one line on standard error saying
// what is wrong, nothing on standard output, status 2.
const std::string kTablesDir = ENCOUNTERS_SOURCE_DIR "/tests/e2e/tables/";
const std::string kSample = ENCOUNTERS_SOURCE_DIR "/examples/greyfen_vale.toml";

// A text as a regular expression that matches it alone.
std::string literally(const std::string& text)
{
    return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

const std::string kTwoFaults = literally(
    kTablesDir + "two_faults.toml:3:1: error: unknown key 'bdy' in an entry; did you mean 'body'?\n" +
    kTablesDir + "two_faults.toml:7:31: error: no entry 'Hill Trol #1'; did you mean 'Hill Trolls #1'?\n");
const std::string kNotUtf8 =
    literally(kTablesDir +
              "latin1.toml:1:10: error: the file is not UTF-8 text (the byte 0xFC); save "
              "it as UTF-8, the usual choice of text editors\n");
const std::string kSampleChanges = literally(kSample + ": adds entry 'Fen Wights'\n") + "[^]*" +
                                   literally(kSample + ": changes sub-area c a (chance)\n");
const std::string kSampleRolled =
    "# tables " + literally(kSample) + ", digest [0-9a-f]{16}\n# leg 1, k a, seed 3\n[^]*";

// A tables file that cannot be had or has faults: every fault a line, on
// standard error, status 2, and nothing drawn, for the program as for roll.
INSTANTIATE_TEST_SUITE_P(
    Tables, Arguments,
    ::testing::Values(
        ArgumentCase{"TwoFaultsForTheProgram",
                     {"--tables", kTablesDir + "two_faults.toml"},
                     Stream::Errors,
                     kTwoFaults.c_str(),
                     2},
        ArgumentCase{"TwoFaultsForRoll",
                     {"roll", "c", "a", "--tables", kTablesDir + "two_faults.toml"},
                     Stream::Errors,
                     kTwoFaults.c_str(),
                     2},
        ArgumentCase{"TwoFaultsChecked",
                     {"check", kTablesDir + "two_faults.toml"},
                     Stream::Errors,
                     kTwoFaults.c_str(),
                     2},
        ArgumentCase{"NotUtf8", {"check", kTablesDir + "latin1.toml"}, Stream::Errors, kNotUtf8.c_str(), 2},
        ArgumentCase{"Missing",
                     {"--tables", "/nonexistent/x.toml"},
                     Stream::Errors,
                     "encounters: '/nonexistent/x\\.toml': no such file\n",
                     2},
        ArgumentCase{"AFolder",
                     {"--tables", ENCOUNTERS_SOURCE_DIR},
                     Stream::Errors,
                     "encounters: '[^']*': cannot be read \\(is it a folder\\?\\)\n",
                     2},
        ArgumentCase{
            "CheckSaysWhatTheSampleAdds", {"check", kSample}, Stream::Out, kSampleChanges.c_str(), 0},
        ArgumentCase{"RollWithTheSample",
                     {"roll", "k", "a", "--seed", "3", "--format=compact", "--tables", kSample},
                     Stream::Out,
                     kSampleRolled.c_str(),
                     0},
        ArgumentCase{"ExportOfASubArea",
                     {"export", "c", "a"},
                     Stream::Out,
                     "# Tables of encounters[^]*\\[region\\.c\\.area\\.a\\]\nlabel = \"East-West Trail[^]*",
                     0}),
    byName<ArgumentCase>);

INSTANTIATE_TEST_SUITE_P(
    Refusals, Arguments,
    ::testing::Values(
        refusal(
            "RollWithoutSubArea", {"roll", "c"},
            "encounters: roll needs a region and a sub-area for each leg \\(encounters roll REGION SUBAREA "
            "\\[N\\] \\[then \\.\\.\\.\\]\\); try 'encounters list'\n"),
        refusal("UnknownRegion", {"roll", "gondor", "a"},
                "encounters: no region's name starts with 'gondor'; try 'encounters list'\n"),
        refusal("AmbiguousRegion", {"roll", "fa", "a"},
                "encounters: 'fa' fits more than one region: b \\(Fangorn\\), g \\(Far Harad\\)\n"),
        refusal("UnknownSubArea", {"roll", "c", "z"},
                "encounters: the Mirkwood menu has no key 'z'; try 'encounters list c'\n"),
        refusal(
            "AmbiguousSubArea", {"roll", "g", "the"},
            "encounters: 'the' fits more than one line of the Far Harad menu: a \\(The Katedrala[^\n]*\\), "
            "b \\(The Port[^\n]*\\), h \\(The Gaj[^\n]*\\)\n"),
        refusal("LineOpeningARegion", {"roll", "far harad", "j"},
                "encounters: j on the Far Harad menu opens another region, h \\(Suza Sumar, rainforest\\): "
                "name it as 'encounters roll h SUBAREA'\n"),
        refusal("StretchesZero", {"roll", "c", "b", "--stretches", "0"},
                "encounters: --stretches takes a whole number from 1 to 1000000, not '0'\n"),
        refusal("StretchesTooMany", {"roll", "c", "b", "--stretches=1000001"},
                "encounters: --stretches takes a whole number from 1 to 1000000, not '1000001'\n"),
        refusal("StretchesNotWhole", {"roll", "c", "b", "--stretches", "2.5"},
                "encounters: --stretches takes a whole number from 1 to 1000000, not '2\\.5'\n"),
        refusal("SeedTooLarge", {"roll", "c", "b", "--seed", "18446744073709551616"},
                "encounters: --seed takes a whole number from 0 to 18446744073709551615, not "
                "'18446744073709551616'\n"),
        refusal("SeedNegative", {"--seed", "-1"},
                "encounters: --seed takes a whole number from 0 to 18446744073709551615, not '-1'\n"),
        refusal("SeedWithoutValue", {"--seed"},
                "encounters: option '--seed' needs a value; try 'encounters --help'\n"),
        refusal("SeedTwice", {"--seed", "1", "--seed=2"},
                "encounters: option '--seed' is given twice; try 'encounters --help'\n"),
        refusal("JsonWithoutRollOrList", {"--json"},
                "encounters: option '--json' is for 'encounters roll' and 'encounters list'; "
                "try 'encounters --help'\n"),
        refusal("StretchesWithoutRoll", {"--stretches", "2"},
                "encounters: option '--stretches' is for 'encounters roll'; try 'encounters --help'\n"),
        refusal("SeedWithList", {"list", "--seed", "1"},
                "encounters: option '--seed' is not for 'encounters list'; try 'encounters --help'\n"),
        refusal("ValueForAFlag", {"list", "--json=yes"},
                "encounters: option '--json' takes no value; try 'encounters --help'\n"),
        refusal("ListOfNoRegion", {"list", "zz"},
                "encounters: no region's name starts with 'zz'; try 'encounters list'\n"),
        refusal(
            "ExtraAfterRoll", {"roll", "c", "b", "2", "d"},
            "encounters: unexpected argument 'd' after a leg's REGION SUBAREA \\[N\\] \\(legs are joined by "
            "'then'\\); try 'encounters --help'\n")),
    byName<ArgumentCase>);

struct HostileCase {
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.name;
}

class HostileArguments : public ::testing::TestWithParam<HostileCase> {};

// An argument echoed in a refusal cannot reach the terminal as a control
// byte or break the line: one line, nothing but printable text in it,
// status 2, and the terminal untouched.
TEST_P(HostileArguments, RefusedInOneLine)
{
    const Finished run = runOnTerminal({.arguments = GetParam().arguments, .outputsArePipes = true});
    ASSERT_TRUE(run.ending.has_value());
    EXPECT_EQ(run.ending->status, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_TRUE(run.errors.starts_with("encounters: ")) << run.errors;
    ASSERT_TRUE(run.errors.ends_with("\n"));
    const std::string line = run.errors.substr(0, run.errors.size() - 1);
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_FALSE(byte < 0x20U || byte == 0x7FU)
            << "control byte " << static_cast<int>(byte) << " in " << line;
    }
    EXPECT_LE(line.size(), 400U) << "cut short";
    EXPECT_EQ(run.terminal, "");
    EXPECT_TRUE(run.modesAsBefore);
}

INSTANTIATE_TEST_SUITE_P(Arguments, HostileArguments,
                         ::testing::Values(HostileCase{"TitleAndClear", {"roll", "\x1b]2;X\a\x1b[2J", "b"}},
                                           HostileCase{"Newline", {"roll", "c", "a\nencounters: fake"}},
                                           HostileCase{"InvalidUtf8", {"roll", "c", "\xff\xfe\xc0\xaf"}},
                                           HostileCase{"C1Csi",
                                                       {"list",
                                                        "\xc2\x9b"
                                                        "2J"}},
                                           HostileCase{"HundredKilobytes",
                                                       {"roll", std::string(100'000, 'x'), "b"}},
                                           HostileCase{"UnknownOption", {"--\x1b[31mred"}},
                                           HostileCase{"SeedWithAReturn", {"--seed", "1\r2"}},
                                           HostileCase{"FormatWithABell", {"roll", "c", "b", "--format=\a"}}),
                         byName<HostileCase>);

// The same seed gives the same sheet, byte for byte, run after run.
TEST(RollSheet, SameSeedTwiceGivesTheSameBytes)
{
    const std::vector<std::string> roll = {kProgram, "roll", "c", "b", "--stretches", "6", "--seed", "42"};
    int status = -1;
    const std::string first = runTool(roll, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(first.find("stretch 6, seed 42\n"), std::string::npos);
    EXPECT_EQ(runTool(roll), first);
}

// Without --seed, the clock gives one, which every header names: rolled
// again with it, the sheet is the same.
TEST(RollSheet, TheClocksSeedIsPrintedAndRollsAgain)
{
    const std::string first = runTool({kProgram, "roll", "c", "b", "--stretches", "3"});
    std::smatch seed;
    ASSERT_TRUE(std::regex_search(first, seed, std::regex("stretch 1, seed ([0-9]+)\n"))) << first;
    EXPECT_EQ(runTool({kProgram, "roll", "c", "b", "--stretches", "3", "--seed", seed[1].str()}), first);
}

// On a terminal the sheet is in the screens' colours, unless NO_COLOR says
// otherwise; nothing but the sheet is sent, and the terminal's modes stay.
TEST(RollSheet, ColoursOnlyOnATerminalWithoutNoColour)
{
    const Finished coloured = runOnTerminal(
        {.arguments = {"roll", "c", "b", "--seed", "42"}, .environment = {"TERM=xterm", "NO_COLOR"}});
    ASSERT_TRUE(coloured.ending.has_value());
    EXPECT_EQ(coloured.ending->status, 0);
    EXPECT_NE(coloured.terminal.find("\x1b[0;91;40mAnimals, 5 Wolves\x1b[0m\r\n"), std::string::npos)
        << coloured.terminal;
    EXPECT_TRUE(coloured.modesAsBefore);

    const Finished plain = runOnTerminal(
        {.arguments = {"roll", "c", "b", "--seed", "42"}, .environment = {"TERM=xterm", "NO_COLOR=1"}});
    ASSERT_TRUE(plain.ending.has_value());
    EXPECT_NE(plain.terminal.find("\r\nAnimals, 5 Wolves\r\n"), std::string::npos) << plain.terminal;
    EXPECT_EQ(plain.terminal.find('\x1b'), std::string::npos);
}

// The control sequences of SGR in what was sent.
std::vector<std::string> sgrSequences(const std::string& sent)
{
    std::vector<std::string> found;
    const std::regex sgr("\x1b\\[[0-9;]*m");
    for (auto it = std::sregex_iterator(sent.begin(), sent.end(), sgr); it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

TEST(Environment, ATerminalThatCannotMoveTheCursorGetsOneLineAndStatusOne)
{
    const Finished run = runOnTerminal({.environment = {"TERM=dumb"}});
    ASSERT_TRUE(run.ending.has_value()) << "it waited for keys on a terminal it cannot draw on";
    EXPECT_TRUE(run.ending->exited);
    EXPECT_EQ(run.ending->status, 1);
    EXPECT_EQ(run.terminal,
              "encounters: this program needs a terminal that can move the cursor, and TERM is dumb\r\n")
        << "that line and nothing else";
    EXPECT_TRUE(run.modesAsBefore);
}

TEST(Environment, AnUnsetTermIsAUsualTerminal)
{
    const Finished run = runOnTerminal({.environment = {"TERM", "NO_COLOR"}, .keys = "0"});
    ASSERT_TRUE(run.ending.has_value());
    EXPECT_EQ(run.ending->status, 0);
    EXPECT_NE(run.terminal.find("Choose area, please:"), std::string::npos);
    EXPECT_NE(run.terminal.find("\x1b[93;44mCommands"), std::string::npos) << "in colour";
}

// NO_COLOR set and not empty: the same screens in the terminal's own colours,
// no colour ever set; set but empty, it is as if unset.
TEST(Environment, NoColourDrawsEveryScreenInTheTerminalsOwnColours)
{
    const Finished plain = runOnTerminal({.environment = {"TERM=xterm", "NO_COLOR=1"}, .keys = "cb00"});
    ASSERT_TRUE(plain.ending.has_value());
    EXPECT_EQ(plain.ending->status, 0);
    for (const char* text : {"Choose area, please:", "Mirkwood", "l » Reroll",
                             "May your party always see them before they see you!"}) {
        EXPECT_NE(plain.terminal.find(text), std::string::npos) << text;
    }
    for (const std::string& sgr : sgrSequences(plain.terminal)) {
        EXPECT_EQ(sgr, "\x1b[0m") << "only the reset to the terminal's own colours";
    }

    const Finished empty = runOnTerminal({.environment = {"TERM=xterm", "NO_COLOR="}, .keys = "0"});
    ASSERT_TRUE(empty.ending.has_value());
    EXPECT_NE(empty.terminal.find("\x1b[93;44mCommands"), std::string::npos) << "in colour";
}

}  // namespace
