/*
 * Checks the JSON string writer by its exact output and by a round trip. Each case is escaped,
 * compared with the expected text, then parsed and compared with the original. The first
 * comparison pins which escape form is chosen, the second that a reader takes it for the same
 * text. The last test feeds the reader bad input, since the round trips prove little if it accepts
 * anything.
 */
#include "text/json.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/json_reader.hpp"

namespace {

struct EscapeCase {
    const char* name;
    std::string text;
    const char* written;
};

void PrintTo(const EscapeCase& c, std::ostream* out)
{
    *out << c.name;
}

class JsonString : public ::testing::TestWithParam<EscapeCase> {};

// Each text is written as expected and reads back as itself.
TEST_P(JsonString, EscapesAndReadsBack)
{
    const EscapeCase& c = GetParam();
    // The bracket is there before the append, so substr(1) matches only if the writer adds to the
    // end of out.
    std::string out = "[";
    appendJsonString(out, c.text);
    EXPECT_EQ(out.substr(1), c.written);
    out += "]";
    const std::optional<JsonValue> read = JsonReader::read(out);
    ASSERT_TRUE(read.has_value()) << out;
    ASSERT_EQ(read->array()->size(), 1U);
    ASSERT_NE(read->array()->front().string(), nullptr);
    EXPECT_EQ(*read->array()->front().string(), c.text);
}

// OtherControls gives its length, 4, because the text begins with a zero byte, where a plain
// literal would end.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonString,
    ::testing::Values(EscapeCase{"Empty", "", "\"\""},
                      EscapeCase{"Plain", "Hill Trolls #1", "\"Hill Trolls #1\""},
                      EscapeCase{"QuoteAndBackslash", "say \"a\\b\"", "\"say \\\"a\\\\b\\\"\""},
                      EscapeCase{"ShortForms", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
                      EscapeCase{"OtherControls", std::string("\x00\x01\x1b\x1f", 4),
                                 "\"\\u0000\\u0001\\u001b\\u001f\""},
                      EscapeCase{"SlashAndDeleteAsTheyAre", "1/4\x7f", "\"1/4\x7f\""},
                      EscapeCase{"BeyondAsciiAsUtf8", "Tür Sára ½ »", "\"Tür Sára ½ »\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Every byte below 0x80 together, so that no character is missed.
TEST(JsonStringAllAscii, ReadsBackAsTheText)
{
    std::string text;
    for (int c = 0; c < 0x80; ++c) {
        text += static_cast<char>(c);
    }
    std::string out;
    appendJsonString(out, text);
    const std::optional<JsonValue> read = JsonReader::read(out);
    ASSERT_TRUE(read.has_value()) << out;
    EXPECT_EQ(*read->string(), text);
}

TEST(JsonStringReader, RefusesWhatIsNotJson)
{
    // In order: a raw newline, an unknown escape, a trailing comma, a repeated key, an unclosed
    // string and a second value.
    for (const char* bad : {"\"a\nb\"", "\"\\x\"", "[1,]", "{\"a\":1,\"a\":2}", "\"open", "1 2"}) {
        EXPECT_FALSE(JsonReader::read(bad).has_value()) << bad;
    }
}

}  // namespace
