// Keys typed during the tone, in a tmux pane: a held key's worth of l typed
// while a no-encounter screen's tone sounds acts once (that screen, then the
// one screen its first key leads to, then the program waits), while keys
// from a pipe all act, as a script's do.
//
// The dice are given on the command line of a build of the program made for
// the tests (program_with_dice.cpp): the check misses, the l shows the
// table's last row, and every later roll gives the lowest number, so a
// second l acting would show another screen.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/program.hpp"
#include "console/console.hpp"
#include "expected_screens.hpp"
#include "processes.hpp"
#include "support/scripted.hpp"
#include "support/scripted_random.hpp"
#include "tmux_session.hpp"

namespace {

const std::string kProgramWithDice = ENCOUNTERS_PROGRAM_WITH_DICE;
const std::vector<std::uint32_t> kDraws{100, 100, 100, 100, 100, 100};

// What a held key sends during a tone of 190 ms, and more: at least 30 a second.
const std::string kHeldL(30, 'l');

std::string withDice(const std::string& before, const std::string& after)
{
    std::string command = before;
    command += '\'';
    command += kProgramWithDice;
    command += '\'';
    for (const std::uint32_t draw : kDraws) {
        command += ' ';
        command += std::to_string(draw);
    }
    return command + after;
}

// The screen the program waits on after the given keys, with the same dice.
Screen screenAfter(std::u32string_view keys)
{
    auto dice = replayDice(kDraws);
    return screenWaitedOn(
        dice, [](Console& console, RandomSource& random) { runProgram(console, random); }, keys);
}

// Waits for the screen after b: true when it is seen while its tone still
// sounds (the bar and banner up, the message not yet).
bool seenDuringTheTone(const TmuxSession& tmux)
{
    bool duringTone = false;
    EXPECT_TRUE(eventually([&] {
        const Pane pane = tmux.capture();
        if (!isRerollScreen(pane)) {
            return false;
        }
        duringTone = pane.text().find(kNoEncounterMessage) == std::string::npos;
        return true;
    })) << tmux.capture().text();
    return duringTone;
}

}  // namespace

TEST(KeysDuringTheTone, AHeldKeyActsOnceAndTheProgramThenWaits)
{
    const Screen first = screenAfter(U"cbl");
    ASSERT_NE(first, screenAfter(U"cbll")) << "a second l would show another screen";
    // The keys go in once the pane shows the tone's screen; a busy machine
    // may show it only after the tone: then the program is started again.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const TempDir dir;
        const TmuxSession tmux(80, 25, withDice("", "; exec sleep 600"), dir.path());
        ASSERT_TRUE(tmux.waitUntilShows(mainMenuScreen()));
        tmux.sendKeys({"c"});
        ASSERT_TRUE(tmux.waitUntilShows(regionMenuScreen('c')));
        tmux.sendKeys({"b"});
        if (!seenDuringTheTone(tmux)) {
            continue;
        }
        tmux.type(kHeldL);
        ASSERT_TRUE(tmux.waitUntilShows(first)) << "the first l acts";
        std::this_thread::sleep_for(600ms);
        EXPECT_EQ(tmux.capture().differences(first), "") << "the other keys were dropped: it waits there";
        tmux.sendKeys({"0"});
        EXPECT_TRUE(tmux.waitUntilShows(regionMenuScreen('c'))) << "the next key typed acts at once";
        return;
    }
    FAIL() << "the tone's screen was never seen while the tone sounded";
}

TEST(KeysDuringTheTone, KeysFromAPipeAllActAsTheyDid)
{
    // The screens go to the pane, so the tone sounds and is waited out; the
    // keys come from a pipe, so each acts: the l's, then x back to the
    // region menu, then 0 to the exit screen.
    const TempDir dir;
    const TmuxSession tmux(80, 25,
                           withDice("printf 'cb" + kHeldL + "x0' | ",
                                    "; echo $? > status.new && mv status.new status; exec sleep 600"),
                           dir.path());
    EXPECT_EQ(dir.readOnceThere("status").value_or("none"), "0\n");
    EXPECT_TRUE(tmux.waitUntilShows(exitScreen(), 1, 22));
}
