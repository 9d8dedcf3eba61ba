/*
 * Checks UTF-8 decoding under two sets of rules, then the functions that take and append one
 * character. The table gives the same bytes to the strict and the lenient rules, which differ on
 * overlong forms, surrogates and values above U+10FFFF, but agree on broken and cut sequences. The
 * later tests walk a whole text with the taker, and pass appended characters back through it.
 */
#include "text/utf8.hpp"
#include "support/case_names.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

// Failure messages show what was decoded.
void PrintTo(const Utf8Char& c, std::ostream* out)
{
    *out << "status " << static_cast<int>(c.status) << " U+" << std::hex << static_cast<unsigned>(c.ch)
         << std::dec << " length " << c.length;
}

namespace {

// The span points into the text's own storage, so that must outlive it; the table's literals do.
std::span<const unsigned char> bytesOf(std::string_view text)
{
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// What each set of rules makes of the front of some bytes.
struct DecodeCase {
    const char* name;
    std::string_view bytes;
    Utf8Char strict;
    Utf8Char lenient;
};

void PrintTo(const DecodeCase& c, std::ostream* out)
{
    *out << c.name;
}

constexpr Utf8Char ok(char32_t ch, std::size_t length)
{
    return {Utf8Status::Ok, ch, length};
}
constexpr Utf8Char malformed(std::size_t length)
{
    return {Utf8Status::Malformed, 0, length};
}
constexpr Utf8Char incomplete(std::size_t length)
{
    // Unlike a malformed front, these bytes could still become a character if more followed: E2 82
    // lacks only its third byte.
    return {Utf8Status::Incomplete, 0, length};
}

class Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, ReadsTheFrontByItsRules)
{
    const DecodeCase& c = GetParam();
    EXPECT_EQ(decodeUtf8(bytesOf(c.bytes), Utf8Rules::Strict), c.strict) << "strict";
    EXPECT_EQ(decodeUtf8(bytesOf(c.bytes), Utf8Rules::Lenient), c.lenient) << "lenient";
}

// Lenient results are just the payload bits joined: E0 80 B0 gives 0000 000000 110000, which is
// 0x30 or '0', and F4 90 80 80 gives 0x110000. The literals before "a" are split because a hex
// escape would otherwise swallow the letter as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Decode,
    ::testing::Values(DecodeCase{"Ascii", "a!", ok(U'a', 1), ok(U'a', 1)},
                      DecodeCase{"TwoBytes", "\xc2\xbb", ok(U'»', 2), ok(U'»', 2)},
                      DecodeCase{"ThreeBytes", "\xe2\x82\xac", ok(U'€', 3), ok(U'€', 3)},
                      DecodeCase{"FourBytes", "\xf0\x9f\x98\x80", ok(0x1F600, 4), ok(0x1F600, 4)},
                      DecodeCase{"HighestCodePoint", "\xf4\x8f\xbf\xbf", ok(0x10FFFF, 4), ok(0x10FFFF, 4)},
                      // Three bytes spelling "0": a key must not type it.
                      DecodeCase{"OverlongZero", "\xe0\x80\xb0", malformed(1), ok(U'0', 3)},
                      DecodeCase{"OverlongTwoBytes", "\xc0\xb0", malformed(1), ok(U'0', 2)},
                      DecodeCase{"Surrogate", "\xed\xa0\x80", malformed(1), ok(0xD800, 3)},
                      DecodeCase{"AboveTheHighest", "\xf4\x90\x80\x80", malformed(1), ok(0x110000, 4)},
                      DecodeCase{"LoneContinuation", "\x80", malformed(1), malformed(1)},
                      DecodeCase{"NeverInUtf8", "\xff", malformed(1), malformed(1)},
                      // The byte that breaks a sequence starts the next one.
                      DecodeCase{"BrokenAfterTheLead",
                                 "\xc3"
                                 "a",
                                 malformed(1), malformed(1)},
                      DecodeCase{"BrokenInTheMiddle",
                                 "\xe2\x82"
                                 "a",
                                 malformed(2), malformed(2)},
                      DecodeCase{"CutShort", "\xe2\x82", incomplete(2), incomplete(2)}),
    byName<DecodeCase>);

// Screen text: every sequence is one character, a broken one a U+FFFD for
// its first byte alone, so the text after it still shows.
TEST(TakeUtf8, TakesOneCharacterAndReplacesWhatIsBroken)
{
    // E2 82 is cut off by "b", so E2 gives one U+FFFD, the leftover 82 a second, and "b" survives.
    // The final FF gives the third.
    std::string_view text =
        "a\xc2\xbb\xe2\x82"
        "b\xff";
    std::u32string taken;
    // Each call must drop at least one byte from the front of text, or this loop would not end.
    while (!text.empty()) {
        taken += takeUtf8(text);
    }
    EXPECT_EQ(taken, U"a»\uFFFD\uFFFDb\uFFFD");
}

TEST(AppendUtf8, WritesWhatTakeUtf8ReadsBack)
{
    // The characters need 1, 2, 3, 4 and 4 bytes, so every encoded length is covered, up to the
    // highest code point.
    for (const char32_t ch : {U'a', U'»', U'€', char32_t{0x1F600}, char32_t{0x10FFFF}}) {
        std::string out;
        appendUtf8(out, ch);
        EXPECT_EQ(out.size(), utf8Length(ch));
        std::string_view view = out;
        EXPECT_EQ(takeUtf8(view), ch);
        // An empty view shows that the taker used exactly the bytes that were appended.
        EXPECT_TRUE(view.empty());
    }
}

}  // namespace
