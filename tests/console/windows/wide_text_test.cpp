/*
 * Checks the conversions between UTF-8 and UTF-16 text. Each row of the table is converted in both
 * directions, so it must be valid text; malformed input, which cannot come back as it was, has its
 * own test.
 */
#include "console/windows/wide_text.hpp"

#include <string>

#include <gtest/gtest.h>

#include "support/case_names.hpp"

namespace {

struct WideCase {
    const char* name;
    std::string utf8;
    std::wstring wide;
};

std::ostream& operator<<(std::ostream& out, const WideCase& c)
{
    return out << c.name;
}

// Characters of one, two and three bytes, and one beyond U+FFFF as a
// surrogate pair: each is one character, never one per byte.
const WideCase kBothWays[] = {
    {"Empty", "", L""},
    {"Ascii", "Please make the window 1 row taller.", L"Please make the window 1 row taller."},
    {"BeyondAscii", "\xC3\xA9t\xC3\xA9 \xC2\xBB \xE2\x82\xAC", L"\u00E9t\u00E9 \u00BB \u20AC"},
    {"BeyondTheBasicPlane", "\xF0\x9F\x98\x80!", std::wstring{wchar_t{0xD83D}, wchar_t{0xDE00}, L'!'}},
};

class WideTextTest : public ::testing::TestWithParam<WideCase> {};

TEST_P(WideTextTest, ConvertsCharacterForCharacterBothWays)
{
    EXPECT_EQ(wideFromUtf8(GetParam().utf8), GetParam().wide);
    EXPECT_EQ(utf8FromWide(GetParam().wide), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, WideTextTest, ::testing::ValuesIn(kBothWays), byName<WideCase>);

TEST(WideText, WhatCannotBeConvertedShowsAsTheReplacementCharacter)
{
    // 0xFF occurs nowhere in UTF-8. The literal is split because the b would otherwise be read as
    // another digit of the escape.
    EXPECT_EQ(wideFromUtf8("a\xFF"
                           "b"),
              L"a\uFFFDb");
    // A high surrogate with no low one after it; EF BF BD is U+FFFD in UTF-8.
    EXPECT_EQ(utf8FromWide(std::wstring{L'a', wchar_t{0xD800}, L'b'}),
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
