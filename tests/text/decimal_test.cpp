#include "text/decimal.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

template <typename Number>
concept Appendable = requires(std::string& out, Number number)
{
    appendDecimal(out, number);
};

// A signed number is refused while compiling, so a negative one can never be
// written as a huge one; the caller converts what it knows is not negative.
static_assert(Appendable<unsigned> && Appendable<std::uint64_t>);
static_assert(!Appendable<int> && !Appendable<long> && !Appendable<short>);

struct DecimalCase {
    std::uint64_t number;
    const char* digits;
};

class Decimal : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(Decimal, WritesTheDigits)
{
    const DecimalCase& c = GetParam();
    EXPECT_EQ(DecimalDigits(c.number).view(), c.digits);
    EXPECT_EQ(decimalLength(c.number), std::string(c.digits).size());
}

INSTANTIATE_TEST_SUITE_P(Cases, Decimal,
                         ::testing::Values(DecimalCase{0, "0"}, DecimalCase{7, "7"}, DecimalCase{10, "10"},
                                           DecimalCase{999, "999"}, DecimalCase{1000, "1000"},
                                           DecimalCase{4294967295U, "4294967295"},
                                           DecimalCase{18446744073709551615U, "18446744073709551615"}),
                         [](const auto& info) { return "Of" + std::string(info.param.digits); });

TEST(AppendDecimal, AppendsAfterWhatIsThere)
{
    std::string out = "\x1b[";
    appendDecimal(out, 25U);
    out += ';';
    appendDecimal(out, 0U);
    EXPECT_EQ(out, "\x1b[25;0");
}

}  // namespace
