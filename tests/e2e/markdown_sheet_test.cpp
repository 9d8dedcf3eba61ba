// roll's Markdown sheet rendered by a real renderer (cmark, from Debian) and
// read back: a heading a leg and a stretch, each screen kept line for line,
// each gap said, the same stretches as the JSON sheet of the same journey.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "processes.hpp"
#include "support/json_lines.hpp"

namespace {

const std::string kProgram = ENCOUNTERS_PROGRAM;
const std::string kCmark = ENCOUNTERS_CMARK;

// The text of rendered HTML with its entities read back.
std::string unescaped(std::string text)
{
    for (const auto& [entity, plain] : {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"},
                                        std::pair{"&quot;", "\""}, std::pair{"&amp;", "&"}}) {
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, std::string_view(entity).size(), plain);
        }
    }
    return text;
}

// Each element of the rendered sheet, in order, as "h2:text", "pre:text" or
// "p:text"; any other element fails the test.
std::vector<std::string> elementsOf(const std::string& html)
{
    std::vector<std::string> out;
    const std::regex element(
        R"(<(h1|h2|h3|p)>([^<]*)</\1>\n|<pre><code class="language-text">([^<]*)</code></pre>\n)");
    auto at = html.cbegin();
    std::smatch found;
    while (at != html.cend()) {
        if (!std::regex_search(at, html.cend(), found, element, std::regex_constants::match_continuous)) {
            ADD_FAILURE() << "not a heading, paragraph or block: "
                          << std::string(at, html.cend()).substr(0, 200);
            break;
        }
        out.push_back(found[1].matched ? found[1].str() + ":" + unescaped(found[2].str())
                                       : "pre:" + unescaped(found[3].str()));
        at = found[0].second;
    }
    return out;
}

// Legs with names that Markdown would read as its own (a '½', parentheses,
// a '/' and '.'), a gap in Gwaithlo Plain, and a region opened from another.
TEST(MarkdownSheet, RendersAsItReads)
{
    const std::vector<std::string> journey = {"roll", "i", "g",  "2",    "then", "g", "b", "3",      "then",
                                              "e",    "a", "40", "then", "h",    "f", "5", "--seed", "11"};
    std::vector<std::string> markdown = {kProgram};
    markdown.insert(markdown.end(), journey.begin(), journey.end());
    std::vector<std::string> json = markdown;
    markdown.emplace_back("--format=markdown");
    json.emplace_back("--json");
    int status = -1;
    const std::string sheet = runTool(markdown, &status);
    ASSERT_EQ(status, 0);
    const TempDir dir;
    dir.write("sheet.md", sheet);
    const std::string html = runTool({kCmark, dir.file("sheet.md")}, &status);
    ASSERT_EQ(status, 0);

    std::vector<std::string> expected = {"h1:Journey, seed 11"};
    int leg = 0;
    bool gap = false;
    for (const Json& stretch : readJsonLines(runTool(json))) {
        if (stretch["leg"] != leg) {
            leg = stretch["leg"].get<int>();
            expected.push_back(
                "h2:Leg " + std::to_string(leg) + ": " + stretch["regionName"].get<std::string>() + ", " +
                stretch["subAreaLabel"].get<std::string>() + " (" + stretch["region"].get<std::string>() +
                " " + stretch["subArea"].get<std::string>() + ")");
        }
        expected.push_back("h3:Stretch " + std::to_string(stretch["stretch"].get<int>()));
        std::string block;
        for (const std::string& line : jsonStrings(stretch["lines"])) {
            block += line + "\n";
        }
        if (!block.empty()) {
            expected.push_back("pre:" + block);
        }
        if (stretch["gap"].get<bool>()) {
            gap = true;
            expected.push_back("p:the roll " + std::to_string(stretch["rolls"]["table"].get<int>()) +
                               " names nothing on this table");
        }
    }
    EXPECT_TRUE(gap) << "the journey rolls into a gap";
    EXPECT_EQ(elementsOf(html), expected);
}

}  // namespace
