/*
 * Checks decodeKey, which takes one key from the front of a run of bytes and says how many bytes
 * it used. Each row gives the bytes, whether the wait for more is over, and the expected result.
 * The length matters as much as the key: one too long would swallow the start of the next key
 * press, one too short would turn the tail of a sequence into keys.
 */
#include "console/key_decoder.hpp"
#include "support/case_names.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

struct DecodeCase {
    const char* name;
    // Some literals are split, as in "\x1b" "a", because a hex escape takes in every hex digit
    // after it and would read the a as part of the number.
    std::string bytes;
    // True once no more bytes are awaited. A lone ESC is then the Escape key, and a sequence cut
    // short becomes one unlisted key instead of waiting on.
    bool final;
    // Empty when the bytes so far cannot settle the key, and also for no bytes at all, even with
    // final set.
    std::optional<DecodedKey> expected;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const DecodeCase& c, std::ostream* out)
{
    *out << c.name;
}

std::optional<DecodedKey> decode(const std::string& bytes, bool final)
{
    // The cast gives decodeKey unsigned bytes, so 0xC3 is 195 even where char is signed. The bytes
    // are borrowed from the string, not copied.
    return decodeKey({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, final);
}

class KeyDecoder : public ::testing::TestWithParam<DecodeCase> {};

// Two ESC bytes show why waiting matters: followed by [A they are one unlisted key of 4 bytes,
// followed by c the first is Escape alone with length 1, and with nothing after them the answer
// stays open until final is set.
TEST_P(KeyDecoder, DecodesOneKeyPress)
{
    const DecodeCase& c = GetParam();
    const auto got = decode(c.bytes, c.final);
    // Stops the test on a mismatch, since the comparisons below read both optionals.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_EQ(static_cast<std::uint32_t>(got->key), static_cast<std::uint32_t>(c.expected->key));
        EXPECT_EQ(got->length, c.expected->length);
    }
}

// Expected for sequences that are used up whole, such as the 7 bytes of ShiftF5, and for malformed
// UTF-8. There the length is 1, so decoding can resume at the very next byte: C0 B0 would work out
// as 0x30, the digit 0, but must not type it.
constexpr Key kOther = kUnlistedKey;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sequences, KeyDecoder,
    ::testing::Values(
        DecodeCase{"Letter", "c", false, DecodedKey{U'c', 1}},
        DecodeCase{"LetterThenMore", "cb", false, DecodedKey{U'c', 1}},
        DecodeCase{"Digit", "0", false, DecodedKey{U'0', 1}},
        DecodeCase{"ControlByte", "\x03", false, DecodedKey{3, 1}},
        DecodeCase{"ArrowUp", "\x1b[A", false, DecodedKey{kOther, 3}},
        DecodeCase{"ArrowThenLetter", "\x1b[Bl", false, DecodedKey{kOther, 3}},
        DecodeCase{"Home", "\x1b[1~", false, DecodedKey{kOther, 4}},
        DecodeCase{"PageDown", "\x1b[6~", false, DecodedKey{kOther, 4}},
        DecodeCase{"ShiftF5", "\x1b[15;2~", false, DecodedKey{kOther, 7}},
        DecodeCase{"CtrlUp", "\x1b[1;5A", false, DecodedKey{kOther, 6}},
        DecodeCase{"ShiftDeleteEndingInDollar", "\x1b[3$c", false, DecodedKey{kOther, 4}},
        DecodeCase{"CsiCutByControl", "\x1b[1\x03", false, DecodedKey{kOther, 3}},
        DecodeCase{"F1Ss3", "\x1bOP", false, DecodedKey{kOther, 3}},
        DecodeCase{"ShiftF1Ss3", "\x1bO2P", false, DecodedKey{kOther, 4}},
        DecodeCase{"AltShiftOThenArrow", "\x1bO\x1b[A", false, DecodedKey{kOther, 2}},
        DecodeCase{"LinuxConsoleF1", "\x1b[[A", false, DecodedKey{kOther, 4}},
        DecodeCase{"PartialLinuxConsoleF1Waits", "\x1b[[", false, std::nullopt},
        DecodeCase{"AltLetter", "\x1b" "a", false, DecodedKey{kOther, 2}},
        DecodeCase{"AltUtf8Letter", "\x1b\xc3\xbc", false, DecodedKey{kOther, 3}},
        DecodeCase{"LoneEscWaits", "\x1b", false, std::nullopt},
        DecodeCase{"LoneEscAfterWait", "\x1b", true, DecodedKey{0x1B, 1}},
        DecodeCase{"EscEscWaits", "\x1b\x1b", false, std::nullopt},
        DecodeCase{"EscEscAfterWait", "\x1b\x1b", true, DecodedKey{0x1B, 1}},
        DecodeCase{"EscThenAltLetter", "\x1b\x1b" "c", false, DecodedKey{0x1B, 1}},
        DecodeCase{"AltUpAsEscThenUp", "\x1b\x1b[A", false, DecodedKey{kOther, 4}},
        DecodeCase{"PartialCsiWaits", "\x1b[1", false, std::nullopt},
        DecodeCase{"PartialCsiAtEnd", "\x1b[1", true, DecodedKey{kOther, 3}},
        DecodeCase{"TwoByteLetter", "\xc3\xbc", false, DecodedKey{U'ü', 2}},
        DecodeCase{"ThreeByteLetter", "\xe2\x82\xac", false, DecodedKey{U'€', 3}},
        DecodeCase{"FourByteLetter", "\xf0\x9f\x8e\xb2", false, DecodedKey{0x1F3B2, 4}},
        DecodeCase{"SmallestThreeByteLetter", "\xe0\xa0\x80", false, DecodedKey{0x800, 3}},
        DecodeCase{"LastCodePoint", "\xf4\x8f\xbf\xbf", false, DecodedKey{0x10FFFF, 4}},
        DecodeCase{"PartialUtf8Waits", "\xe2\x82", false, std::nullopt},
        DecodeCase{"PartialUtf8AtEnd", "\xe2\x82", true, DecodedKey{kOther, 2}},
        // Overlong forms would type a listed key in disguise: three bytes for "0".
        DecodeCase{"OverlongZeroInTwo", "\xc0\xb0", false, DecodedKey{kOther, 1}},
        DecodeCase{"OverlongZeroInThree", "\xe0\x80\xb0", false, DecodedKey{kOther, 1}},
        DecodeCase{"OverlongZeroInFour", "\xf0\x80\x80\xb0", false, DecodedKey{kOther, 1}},
        DecodeCase{"Surrogate", "\xed\xa0\x80", false, DecodedKey{kOther, 1}},
        DecodeCase{"AboveLastCodePoint", "\xf4\x90\x80\x80", false, DecodedKey{kOther, 1}},
        DecodeCase{"StrayContinuation", "\x80" "a", false, DecodedKey{kOther, 1}},
        DecodeCase{"BrokenUtf8", "\xc3" "a", false, DecodedKey{kOther, 1}},
        DecodeCase{"Empty", "", true, std::nullopt}),
    byName<DecodeCase>);
// clang-format on

}  // namespace
