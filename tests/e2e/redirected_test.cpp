// The built program with its standard input or output not a terminal (a
// pipe, a file, a closed descriptor), and in a pseudo-terminal that hangs up.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>
#include <csignal>
#include <cstring>
#include <memory>

#include "expected_screens.hpp"
#include "processes.hpp"
#include "support/case_names.hpp"
#include "support/drain.hpp"
#include "tmux_session.hpp"

namespace {

const std::string kProgram = ENCOUNTERS_PROGRAM;
constexpr const char* kInputEnded = "encounters: the keyboard input has ended\n";
constexpr const char* kOutputClosed = "encounters: the terminal output has closed\n";

enum class Input { Keys, DevNull, Closed, HeldOpen };
enum class Output { File, Closed, BrokenPipe };

struct RedirectCase {
    const char* name;
    Input input;
    const char* keys;
    Output output;
    int status;
    const char* message;     // on standard error
    Screen (*lastScreen)();  // what the written file shows on a terminal, if anything is checked
    int scrolled;            // rows it has scrolled up by then
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const RedirectCase& c, std::ostream* out)
{
    *out << c.name;
}

struct Finished {
    std::optional<Ending> ending;
    std::string errors;
};

// The program with its standard descriptors set up as the case asks;
// standard output goes to screensFile when it is a file.
Finished runRedirected(const RedirectCase& c, const std::string& screensFile)
{
    int keys[2];
    int errors[2];
    int screen[2];
    if (::pipe(keys) != 0 || ::pipe(errors) != 0 || ::pipe(screen) != 0) {
        return {};
    }
    // No one reads the screens: with the read end closed before the child
    // starts, its very first write finds the pipe broken.
    ::close(screen[0]);
    const pid_t pid = ::fork();
    if (pid == -1) {
        return {};
    }
    if (pid == 0) {
        // Descriptors are closed last: a file opened after would take the
        // number of the closed one.
        if (c.output == Output::File) {
            ::dup2(::open(screensFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
        } else if (c.output == Output::BrokenPipe) {
            ::dup2(screen[1], STDOUT_FILENO);
        }
        if (c.input == Input::DevNull) {
            ::dup2(::open("/dev/null", O_RDONLY), STDIN_FILENO);
        } else if (c.input != Input::Closed) {
            ::dup2(keys[0], STDIN_FILENO);
        }
        ::dup2(errors[1], STDERR_FILENO);
        ::closefrom(STDERR_FILENO + 1);
        if (c.input == Input::Closed) {
            ::close(STDIN_FILENO);
        }
        if (c.output == Output::Closed) {
            ::close(STDOUT_FILENO);
        }
        ::execl(kProgram.c_str(), kProgram.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(keys[0]);
    ::close(errors[1]);
    ::close(screen[1]);
    if (c.input == Input::Keys) {
        [[maybe_unused]] const auto written = ::write(keys[1], c.keys, std::strlen(c.keys));
        ::close(keys[1]);
    }
    Finished run;
    run.ending = waitForChild(pid, 10000ms);
    if (c.input != Input::Keys) {
        ::close(keys[1]);
    }
    run.errors = drain(errors[0], 0);
    ::close(errors[0]);
    return run;
}

class Redirected : public ::testing::TestWithParam<RedirectCase> {};

// Ends at once (a generous timeout stands for "never hangs"), with the
// status and one line on standard error; what it wrote, replayed on a
// terminal, is the screen it was on.
TEST_P(Redirected, EndsWithItsStatusAndMessage)
{
    const RedirectCase& c = GetParam();
    const TempDir dir;
    const Finished run = runRedirected(c, dir.file("screens"));
    ASSERT_TRUE(run.ending.has_value()) << "still running after 5 seconds";
    EXPECT_TRUE(run.ending->exited) << "killed by signal " << run.ending->status;
    EXPECT_EQ(run.ending->status, c.status);
    EXPECT_EQ(run.errors, c.message);
    if (c.lastScreen != nullptr) {
        const TmuxSession replay(80, 25, "exec sh -c 'cat screens; exec sleep 600'", dir.path());
        EXPECT_TRUE(replay.waitUntilShows(c.lastScreen(), 1 + c.scrolled, Screen::kRows, c.scrolled));
    }
}

Screen mirkwoodMenu()
{
    return regionMenuScreen('c');
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, Redirected,
    ::testing::Values(
        // An end that is not the exit screen leaves the cursor below the
        // screen, which scrolls it up by a row on a 25-row terminal.
        RedirectCase{"EndOfFile", Input::DevNull, "", Output::File, 1, kInputEnded, mainMenuScreen, 1},
        RedirectCase{"ClosedInput", Input::Closed, "", Output::File, 1, kInputEnded, mainMenuScreen, 1},
        // printf 'cb0' | encounters > screens: Mirkwood, Around Dol Guldur,
        // and 0 on its screen goes back to Mirkwood's menu, where the keys end.
        RedirectCase{"ScriptedKeys", Input::Keys, "cb0", Output::File, 1, kInputEnded, mirkwoodMenu, 1},
        RedirectCase{"KeysToTheExitScreen", Input::Keys, "cb00", Output::File, 0, "", exitScreen, 0},
        RedirectCase{"ClosedOutput", Input::HeldOpen, "", Output::Closed, 1, kOutputClosed, nullptr, 0},
        RedirectCase{"BrokenPipe", Input::HeldOpen, "", Output::BrokenPipe, 1, kOutputClosed, nullptr, 0}),
    byName<RedirectCase>);

struct HangUpCase {
    const char* name;
    bool hangUpIgnored;  // as under nohup
    Ending ending;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const HangUpCase& c, std::ostream* out)
{
    *out << c.name;
}

class HangUp : public ::testing::TestWithParam<HangUpCase> {};

// The terminal goes away (its window is closed): the program ends, whether
// the hang-up signal ends it or, ignored, the input it can no longer read.
TEST_P(HangUp, EndsTheProgram)
{
    const HangUpCase& c = GetParam();
    int master = -1;
    winsize size{25, 80, 0, 0};
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        if (c.hangUpIgnored) {
            (void)::signal(SIGHUP, SIG_IGN);
        }
        ::execl(kProgram.c_str(), kProgram.c_str(), nullptr);
        ::_exit(127);
    }
    std::string shown;
    const bool drawn = eventually([&] {
        shown += drain(master, 0);
        return shown.find("Choose area, please:") != std::string::npos;
    });
    EXPECT_TRUE(drawn) << shown;
    ::close(master);
    const auto ending = waitForChild(pid, 10000ms);
    ASSERT_TRUE(ending.has_value()) << "still running after its terminal hung up";
    EXPECT_EQ(ending->exited, c.ending.exited);
    EXPECT_EQ(ending->status, c.ending.status);
}

INSTANTIATE_TEST_SUITE_P(Terminal, HangUp,
                         ::testing::Values(HangUpCase{"DiesOfTheSignal", false, Ending{false, SIGHUP}},
                                           HangUpCase{"UnderNohupEndsWithStatusOne", true, Ending{true, 1}}),
                         byName<HangUpCase>);

}  // namespace
