#include "console/random_source.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "console/platform.hpp"

TEST(RandomSource, DegenerateRanges)
{
    Xoshiro256Random random(1);
    for (int i = 0; i < 100; ++i) {
        // No number lies under 0, so below(0) settles on 0; roll counts from 1, so roll(0) and
        // roll(1) both give 1.
        EXPECT_EQ(random.below(0), 0U);
        EXPECT_EQ(random.below(1), 0U);
        EXPECT_EQ(random.roll(0), 1U);
        EXPECT_EQ(random.roll(1), 1U);
        EXPECT_EQ(random.between(7, 7), 7U);
    }
}

// A source of the bits it is given, in order, to see what the one draw
// makes of them.
class GivenBits final : public RandomSource {
public:
    explicit GivenBits(std::vector<std::uint32_t> bits) : bits_(std::move(bits)) {}

    [[nodiscard]] std::size_t taken() const { return next_; }

private:
    std::uint32_t bits(Range /*range*/) override { return next_ < bits_.size() ? bits_[next_++] : 0; }

    std::vector<std::uint32_t> bits_;
    std::size_t next_ = 0;
};

// 2^32 is 96 more than a multiple of 100, so the 96 highest values would make
// 1 to 96 likelier than 97 to 100 if they were taken; likewise the 1 highest
// for a range of 3 and the 562 highest for 999. Each of them is drawn again.
TEST(RandomSource, TheHighestValuesAreDrawnAgainNotFoldedIn)
{
    enum class Asked { Below, Roll, Between };
    struct Case {
        const char* what;
        Asked asked;
        std::uint32_t lo;
        std::uint32_t hi;
        std::vector<std::uint32_t> bits;
        std::uint32_t result;
        std::size_t taken;
    };
    const Case cases[] = {
        {"the highest value over 1-100", Asked::Roll, 1, 100, {0xFFFFFFFFU, 41}, 42, 2},
        {"the lowest value too high over 1-100", Asked::Roll, 1, 100, {4294967200U, 0}, 1, 2},
        {"the highest value taken over 1-100", Asked::Roll, 1, 100, {4294967199U}, 100, 1},
        {"several too high in a row", Asked::Roll, 1, 100, {4294967295U, 4294967250U, 4294967200U, 7}, 8, 4},
        {"the highest value over 0-2", Asked::Below, 0, 2, {0xFFFFFFFFU, 0xFFFFFFFEU}, 2, 2},
        {"the highest value over 1-999", Asked::Between, 1, 999, {0xFFFFFFFFU, 998}, 999, 2},
        {"the lowest value too high over 1-999", Asked::Between, 1, 999, {4294966734U, 3}, 4, 2},
        {"the highest value taken over 1-999", Asked::Between, 1, 999, {4294966733U}, 999, 1},
        {"every value over the widest range", Asked::Between, 0, 0xFFFFFFFFU, {0xFFFFFFFFU}, 0xFFFFFFFFU, 1},
    };
    for (const Case& c : cases) {
        GivenBits source(c.bits);
        std::uint32_t result = 0;
        switch (c.asked) {
        case Asked::Below:
            result = source.below(c.hi + 1);
            break;
        case Asked::Roll:
            result = source.roll(c.hi);
            break;
        case Asked::Between:
            result = source.between(c.lo, c.hi);
            break;
        }
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(source.taken(), c.taken) << c.what;
    }
}

TEST(RandomSource, RollOfHundredIsUniformOverOneToHundred)
{
    Xoshiro256Random random(20261222);
    constexpr int kDraws = 1'000'000;
    // One slot more than the sides, so a roll indexes its own count and slot 0 must stay empty.
    std::array<int, 101> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const auto value = random.roll(100);
        // ASSERT ends the test here, before a value above 100 could index past the array.
        ASSERT_GE(value, 1U);
        ASSERT_LE(value, 100U);
        ++counts[value];
    }
    EXPECT_EQ(counts[0], 0);
    EXPECT_GT(counts[1], 0);
    EXPECT_GT(counts[100], 0);
    // 10,000 draws are expected per value; a count of 10,100 adds 100 * 100 / 10,000 = 1 to the
    // sum.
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
    // Each end should come up about 200 times in 200,000 draws, so the limit ends the loop only if
    // an end is unreachable.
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
    const std::uint64_t first = seedFromClock();
    EXPECT_NE(seedFromClock(), first);
}

// The generator is the program's own, so a seed gives the same draws on every
// platform it is built for (this test runs in the Windows build too). The
// values are the published xoshiro256** seeded through splitmix64, worked
// out apart from this code.
TEST(RandomSource, ASeedGivesThePublishedSequenceAndTheSameRolls)
{
    struct Known {
        std::uint64_t seed;
        std::uint64_t first[3];
    };
    for (const Known& known :
         {Known{0, {0x99ec5f36cb75f2b4ULL, 0xbf6e1f784956452aULL, 0x1a5f849d4933e6e0ULL}},
          Known{42, {0x15780b2e0c2ec716ULL, 0x6104d9866d113a7eULL, 0xae17533239e499a1ULL}},
          Known{18446744073709551615ULL,
                {0x8f5520d52a7ead08ULL, 0xc476a018caa1802dULL, 0x81de31c0d260469eULL}}}) {
        Xoshiro256Random random(known.seed);
        for (const std::uint64_t value : known.first) {
            EXPECT_EQ(random.next(), value) << "seed " << known.seed;
        }
    }
    // A fresh generator, so the rolls start from the seed's first draw. They also pin how roll
    // turns draws into numbers, which the next() values alone would not.
    Xoshiro256Random random(42);
    std::vector<std::uint32_t> rolls;
    rolls.reserve(8);
    for (int i = 0; i < 8; ++i) {
        rolls.push_back(random.roll(100));
    }
    EXPECT_EQ(rolls, (std::vector<std::uint32_t>{19, 83, 11, 60, 76, 10, 70, 68}));
}
