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
    run.terminal = drain(master, 300);
    // One key at a time, once the screen before it is drawn, as a person
    // types them: of keys typed during a tone only the first acts.
    for (const char key : setup.keys) {
        [[maybe_unused]] const auto written = ::write(master, &key, 1);
        run.terminal += drain(master, 300);
    }
    run.ending = waitForChild(pid, 5000ms);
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
    "Usage: encounters \\[--help \\| --version\\]\n\n"
    "A referee's aid[^]*Keys: [^]*  -h, --help [^]*  -V, --version [^]*\nThe manual: man 6 encounters\n";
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
                      ArgumentCase{"HelpWithAnExtra",
                                   {"--help", "extra"},
                                   Stream::Errors,
                                   "encounters: unexpected argument 'extra'; try 'encounters --help'\n",
                                   2},
                      ArgumentCase{"LongOptionMisspelt",
                                   {"--hepl"},
                                   Stream::Errors,
                                   "encounters: unknown option '--hepl'; try 'encounters --help'\n",
                                   2}),
    byName<ArgumentCase>);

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
