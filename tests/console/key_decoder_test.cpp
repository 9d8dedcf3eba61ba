#include "console/key_decoder.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    bool final;
    std::optional<DecodedKey> expected;
};

std::optional<DecodedKey> decode(const std::string& bytes, bool final)
{
    return decodeKey({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, final);
}

class KeyDecoder : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(KeyDecoder, DecodesOneKeyPress)
{
    const DecodeCase& c = GetParam();
    const auto got = decode(c.bytes, c.final);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_EQ(static_cast<std::uint32_t>(got->key), static_cast<std::uint32_t>(c.expected->key));
        EXPECT_EQ(got->length, c.expected->length);
    }
}

constexpr Key kOther = kUnlistedKey;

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
        DecodeCase{"F1Ss3", "\x1bOP", false, DecodedKey{kOther, 3}},
        DecodeCase{"LinuxConsoleF1", "\x1b[[A", false, DecodedKey{kOther, 4}},
        DecodeCase{"AltLetter", "\x1b" "a", false, DecodedKey{kOther, 2}},
        DecodeCase{"AltUtf8Letter", "\x1b\xc3\xbc", false, DecodedKey{kOther, 3}},
        DecodeCase{"LoneEscWaits", "\x1b", false, std::nullopt},
        DecodeCase{"LoneEscAfterWait", "\x1b", true, DecodedKey{0x1B, 1}},
        DecodeCase{"EscEsc", "\x1b\x1b[A", false, DecodedKey{0x1B, 1}},
        DecodeCase{"PartialCsiWaits", "\x1b[1", false, std::nullopt},
        DecodeCase{"PartialCsiAtEnd", "\x1b[1", true, DecodedKey{kOther, 3}},
        DecodeCase{"TwoByteLetter", "\xc3\xbc", false, DecodedKey{U'ü', 2}},
        DecodeCase{"ThreeByteLetter", "\xe2\x82\xac", false, DecodedKey{U'€', 3}},
        DecodeCase{"FourByteLetter", "\xf0\x9f\x8e\xb2", false, DecodedKey{0x1F3B2, 4}},
        DecodeCase{"PartialUtf8Waits", "\xe2\x82", false, std::nullopt},
        DecodeCase{"PartialUtf8AtEnd", "\xe2\x82", true, DecodedKey{kOther, 2}},
        DecodeCase{"StrayContinuation", "\x80" "a", false, DecodedKey{kOther, 1}},
        DecodeCase{"BrokenUtf8", "\xc3" "a", false, DecodedKey{kOther, 1}},
        DecodeCase{"Empty", "", true, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
