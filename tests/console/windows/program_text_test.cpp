#include "console/platform.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/windows/command_line_words.hpp"
#include "console_fixture.hpp"
#include "support/case_names.hpp"

namespace {

struct WordsCase {
    const char* name;
    std::wstring line;
    std::vector<std::wstring> words;
};

std::ostream& operator<<(std::ostream& out, const WordsCase& c)
{
    return out << c.name;
}

// The C runtime's own examples, and the program's name as Windows gives it.
const WordsCase kWords[] = {
    {"QuotesHoldBlanks", LR"(prog "a b c" d e)", {L"prog", L"a b c", L"d", L"e"}},
    {"EscapedQuoteAndBackslash", LR"(prog "ab\"c" "\\" d)", {L"prog", LR"(ab"c)", LR"(\)", L"d"}},
    {"BackslashesBeforeOtherCharacters", LR"(prog a\\\b d"e f"g h)", {L"prog", LR"(a\\\b)", L"de fg", L"h"}},
    {"OddBackslashesBeforeAQuote", LR"(prog a\\\"b c d)", {L"prog", LR"(a\"b)", L"c", L"d"}},
    {"EvenBackslashesBeforeAQuote", LR"(prog a\\\\"b c" d e)", {L"prog", LR"(a\\b c)", L"d", L"e"}},
    {"TwoQuotesInsideQuotesAreOne", LR"(prog a"b"" c d)", {L"prog", LR"(ab" c d)"}},
    {"EmptyWord", LR"(prog "" x)", {L"prog", L"", L"x"}},
    {"BlanksAroundAndTabs", L"prog \t -h\t  ", {L"prog", L"-h"}},
    {"QuotedProgramNameKeepsItsBackslashes",
     LR"("C:\Program Files\encounters.exe" --h)"
     L"\u00E9lp",
     {LR"(C:\Program Files\encounters.exe)", L"--h\u00E9lp"}},
    {"NameAlone", L"encounters.exe", {L"encounters.exe"}},
};

class CommandLineWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(CommandLineWords, SplitAsTheRuntimeSplitsThem)
{
    EXPECT_EQ(commandLineWords(GetParam().line), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLineWords, ::testing::ValuesIn(kWords), byName<WordsCase>);

// This test program's own command line, as ctest gives it: the arguments
// after its name, none lost.
TEST(ProgramArguments, AreTheCommandLinesWordsAfterTheName)
{
    const std::vector<std::wstring> words = commandLineWords(::GetCommandLineW());
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(programArguments(0, nullptr).size(), words.size() - 1);
}

// Text beyond ASCII written to a console shows as its characters, each in
// one cell; the C runtime would write its bytes in the console's code page.
class WriteTextTest : public ConsoleTest {};

TEST_F(WriteTextTest, ToAConsoleShowsTheCharacters)
{
    const HANDLE before = ::GetStdHandle(STD_ERROR_HANDLE);
    ASSERT_TRUE(::SetStdHandle(STD_ERROR_HANDLE, out_));
    ASSERT_TRUE(::SetConsoleCursorPosition(out_, COORD{0, 3}));
    const bool written = writeText(TextStream::Error, "unexpected argument '\xC3\xA9\xE2\x82\xAC'\n");
    ::SetStdHandle(STD_ERROR_HANDLE, before);
    EXPECT_TRUE(written);
    EXPECT_EQ(charAt(20, 3), unsigned{'\''});
    EXPECT_EQ(charAt(21, 3), 0x00E9U);
    EXPECT_EQ(charAt(22, 3), 0x20ACU);
    EXPECT_EQ(charAt(23, 3), unsigned{'\''});
    EXPECT_EQ(bufferInfo().dwCursorPosition.Y, 4) << "the line ended";
}

}  // namespace
