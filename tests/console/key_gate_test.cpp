#include "console/key_gate.hpp"

#include <gtest/gtest.h>

namespace {

// Keys act only while no reason holds them; letting go tells whether the
// reason held them, which is when a display drops the keys typed meanwhile.
TEST(KeyGate, KeysActOnlyWhileNoReasonHoldsThem)
{
    KeyGate gate;
    EXPECT_TRUE(gate.admit());
    EXPECT_FALSE(gate.release(KeyGate::Reason::SmallWindow)) << "never held";

    gate.hold(KeyGate::Reason::SmallWindow);
    gate.hold(KeyGate::Reason::SmallWindow);
    EXPECT_TRUE(gate.holds(KeyGate::Reason::SmallWindow));
    EXPECT_FALSE(gate.admit());
    EXPECT_FALSE(gate.admit()) << "every key taken meanwhile is dropped";

    EXPECT_TRUE(gate.release(KeyGate::Reason::SmallWindow)) << "held twice, let go at once";
    EXPECT_FALSE(gate.holds(KeyGate::Reason::SmallWindow));
    EXPECT_TRUE(gate.admit());
    EXPECT_FALSE(gate.release(KeyGate::Reason::SmallWindow));
}

}  // namespace
