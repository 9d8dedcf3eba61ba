// Arguments echoed in a message: quoted, escaped and cut, so that nothing
// typed reaches the terminal as a control byte or breaks the line.
#include "cli/messages.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/case_names.hpp"

namespace {

struct QuoteCase {
    const char* name;
    std::string argument;
    std::string shown;
};

void PrintTo(const QuoteCase& c, std::ostream* out)
{
    *out << c.name;
}

class QuotedArgument : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedArgument, ShowsTheArgumentEscaped)
{
    EXPECT_EQ(quotedArgument(GetParam().argument), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, QuotedArgument,
    ::testing::Values(QuoteCase{"Plain", "gondor", "'gondor'"}, QuoteCase{"Empty", "", "''"},
                      QuoteCase{"BeyondAscii", "Tür ½", "'Tür ½'"}, QuoteCase{"Newline", "a\nb", "'a\\nb'"},
                      QuoteCase{"TitleAndClear", "\x1b]2;X\a\x1b[2J", "'\\x1b]2;X\\x07\\x1b[2J'"},
                      QuoteCase{"TabReturnDelete", "\t\r\x7f", "'\\t\\r\\x7f'"},
                      QuoteCase{"Nul", std::string("a\0b", 3), "'a\\x00b'"},
                      QuoteCase{"Backslash", "a\\nb", "'a\\\\nb'"},
                      QuoteCase{"C1ControlInUtf8",
                                "\xc2\x9b"
                                "2J",
                                "'\\u009b2J'"},
                      QuoteCase{"InvalidByte",
                                "\xff"
                                "a",
                                "'\\xffa'"},
                      QuoteCase{"Overlong", "\xc0\xaf", "'\\xc0\\xaf'"},
                      QuoteCase{"Surrogate", "\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
                      QuoteCase{"CutShort", "\xe2\x82", "'\\xe2\\x82'"},
                      QuoteCase{"Long", std::string(100, 'a'), "'" + std::string(kMostEchoed, 'a') + "'..."},
                      QuoteCase{"JustShortEnough", std::string(kMostEchoed, 'a'),
                                "'" + std::string(kMostEchoed, 'a') + "'"}),
    byName<QuoteCase>);

// Whatever the argument, its echo holds no control byte and is at most a
// short line: every byte value, alone and in a long run.
TEST(QuotedArgumentOfEveryByte, HoldsNoControlByteAndStaysShort)
{
    for (int byte = 0; byte < 256; ++byte) {
        const std::string shown = quotedArgument(std::string(100'000, static_cast<char>(byte)));
        for (const char c : shown) {
            const auto b = static_cast<unsigned char>(c);
            EXPECT_FALSE(b < 0x20U || b == 0x7FU) << "byte " << byte;
        }
        EXPECT_LE(shown.size(), kMostEchoed * 6 + 5) << "byte " << byte;
    }
}

TEST(MessageLine, IsTheProgramsNameTheTextAndANewline)
{
    EXPECT_EQ(messageLine("what is wrong"), "encounters: what is wrong\n");
}

}  // namespace
