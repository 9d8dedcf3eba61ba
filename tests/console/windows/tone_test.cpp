/*
 * Checks that soundTone fills the tone's length whether the beep blocks, returns at once or fails.
 * The helper passes it a made-up beep and bell, counts the calls and times the whole.
 */
#include "console/windows/tone.hpp"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Sounded {
    int beeps = 0;
    int bells = 0;
    Clock::duration took{};
};

Sounded sound(bool beepWorks, std::chrono::milliseconds beepTakes)
{
    Sounded sounded;
    const auto start = Clock::now();
    soundTone(
        190,
        [&] {
            ++sounded.beeps;
            // Stands for a beep that blocks while it sounds; with 0ms it returns at once, and
            // soundTone has to wait the 190 ms itself.
            std::this_thread::sleep_for(beepTakes);
            return beepWorks;
        },
        [&] { ++sounded.bells; });
    sounded.took = Clock::now() - start;
    return sounded;
}

TEST(ToneTest, BeepThatReturnsAtOnceIsWaitedOut)
{
    const Sounded sounded = sound(true, 0ms);
    EXPECT_EQ(sounded.beeps, 1);
    EXPECT_EQ(sounded.bells, 0);
    EXPECT_GE(sounded.took, 190ms);
}

TEST(ToneTest, BeepThatFailsRingsTheBellWithTheSameWait)
{
    const Sounded sounded = sound(false, 0ms);
    EXPECT_EQ(sounded.beeps, 1);
    EXPECT_EQ(sounded.bells, 1);
    EXPECT_GE(sounded.took, 190ms);
}

TEST(ToneTest, BeepThatTakesItsTimeIsNotWaitedForAgain)
{
    const Sounded sounded = sound(true, 190ms);
    EXPECT_EQ(sounded.bells, 0);
    EXPECT_GE(sounded.took, 190ms);
    // A second full wait after the beep would take 380 ms.
    EXPECT_LT(sounded.took, 330ms);
}

}  // namespace
