#include "text/json.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/json_lines.hpp"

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
    std::string out = "[";
    appendJsonString(out, c.text);
    EXPECT_EQ(out.substr(1), c.written);
    out += "]";
    const Json read = readJson(out);
    ASSERT_FALSE(read.is_discarded()) << out;
    ASSERT_EQ(read.size(), 1U);
    ASSERT_TRUE(read[0].is_string());
    EXPECT_EQ(read[0].get<std::string>(), c.text);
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
    const Json read = readJson(out);
    ASSERT_FALSE(read.is_discarded()) << out;
    EXPECT_EQ(read.get<std::string>(), text);
}

// Members in the order given, each value of its kind, nulls where none.
TEST(JsonObject, WritesEachKindOfMemberInOrder)
{
    const std::string_view name = "Tür \"x\"";
    const std::vector<std::string> lines = {"a", "b\tc"};
    const std::string inner = JsonObject().number("n", std::optional<std::uint32_t>()).done();
    const std::string out = JsonObject()
                                .string("s", name)
                                .string("none", static_cast<const std::string_view*>(nullptr))
                                .number("big", std::uint64_t{18446744073709551615U})
                                .number("some", std::optional<std::uint32_t>(7))
                                .boolean("yes", true)
                                .strings("lines", lines)
                                .raw("inner", inner)
                                .done();
    EXPECT_EQ(out,
              "{\"s\":\"Tür \\\"x\\\"\",\"none\":null,\"big\":18446744073709551615,\"some\":7,"
              "\"yes\":true,\"lines\":[\"a\",\"b\\tc\"],\"inner\":{\"n\":null}}");
    const Json read = readJson(out);
    ASSERT_FALSE(read.is_discarded()) << out;
    EXPECT_EQ(read["s"], "Tür \"x\"");
    EXPECT_EQ(read["big"].get<std::uint64_t>(), 18446744073709551615U);
    EXPECT_TRUE(read["inner"]["n"].is_null());
    EXPECT_EQ(JsonObject().done(), "{}");
}

}  // namespace
