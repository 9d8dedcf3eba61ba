#include "console/random_source.hpp"

#include <gtest/gtest.h>
#include <array>

TEST(RandomSource, DegenerateRanges)
{
    Xoshiro256Random random(1);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(random.below(0), 0U);
        EXPECT_EQ(random.below(1), 0U);
        EXPECT_EQ(random.roll(0), 1U);
        EXPECT_EQ(random.roll(1), 1U);
        EXPECT_EQ(random.between(7, 7), 7U);
    }
}

TEST(RandomSource, RollOfHundredIsUniformOverOneToHundred)
{
    Xoshiro256Random random(20261222);
    constexpr int kDraws = 1'000'000;
    std::array<int, 101> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const auto value = random.roll(100);
        ASSERT_GE(value, 1U);
        ASSERT_LE(value, 100U);
        ++counts[value];
    }
    EXPECT_EQ(counts[0], 0);
    EXPECT_GT(counts[1], 0);
    EXPECT_GT(counts[100], 0);
    const double expected = kDraws / 100.0;
    double chiSquare = 0;
    for (int value = 1; value <= 100; ++value) {
        chiSquare += (counts[value] - expected) * (counts[value] - expected) / expected;
    }
    // 99 degrees of freedom: 148.2 is the 0.999 quantile.
    EXPECT_LT(chiSquare, 148.2);
}

TEST(RandomSource, BetweenReachesBothEndsOfAWideRange)
{
    Xoshiro256Random random(5);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 200'000 && !(sawLow && sawHigh); ++i) {
        const auto value = random.between(1, 999);
        ASSERT_GE(value, 1U);
        ASSERT_LE(value, 999U);
        sawLow |= value == 1;
        sawHigh |= value == 999;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

TEST(RandomSource, ClockSeedsDiffer)
{
    Xoshiro256Random first;
    Xoshiro256Random second;
    first.seedFromClock();
    second.seedFromClock();
    EXPECT_NE(first.next(), second.next());
}
