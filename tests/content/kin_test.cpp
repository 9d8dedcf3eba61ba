// Kin rank against each other the same way in level, size and hits: a lesser
// demon is no stronger than a demon, an Ent no weaker than the tree it herds.
// Each series below runs from the weakest to the strongest; every step up may
// match the one before it but never fall below it. Unlike the letter groups'
// own kin checks, this one reads ranges ("Level 6-14"), "Hits is" and sizes,
// so it holds the kin whose stat lines take those forms.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/entries/entry_catalogue.hpp"

namespace {

// A stat line's value as a range: "Level 6-14" is 6 to 14, "Hits are 50" is 50 to 50.
struct Span {
    int low;
    int high;
};

std::optional<Span> spanAfter(std::string_view line, std::string_view head)
{
    if (!line.starts_with(head)) {
        return std::nullopt;
    }
    line.remove_prefix(head.size());
    Span span{};
    const char* end = line.data() + line.size();
    auto [next, error] = std::from_chars(line.data(), end, span.low);
    if (error != std::errc{}) {
        return std::nullopt;
    }
    span.high = span.low;
    if (next != end && *next == '-') {
        std::from_chars(next + 1, end, span.high);
    }
    return span;
}

// Sizes from the smallest up; "medium-large" stands between its two halves.
int sizeRank(std::string_view line)
{
    constexpr std::array<std::string_view, 7> kSizes = {"tiny",         "small", "small-medium", "medium",
                                                        "medium-large", "large", "huge"};
    std::string size(line.substr(line.find(" is ") + 4));
    for (char& ch : size) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    if (size.ends_with(',')) {
        size.pop_back();
    }
    for (std::size_t rank = 0; rank < kSizes.size(); ++rank) {
        if (kSizes[rank] == size) {
            return static_cast<int>(rank);
        }
    }
    return -1;
}

struct Rank {
    std::optional<Span> level;
    std::optional<Span> hits;
    int size = -1;
};

Rank rankOf(const EncounterEntry& entry)
{
    Rank rank;
    for (const std::string_view line : entry.bodyLines) {
        if (auto level = spanAfter(line, "Level ")) {
            rank.level = level;
        } else if (auto hits = spanAfter(line, "Hits are ")) {
            rank.hits = hits;
        } else if (auto hitsIs = spanAfter(line, "Hits is ")) {
            rank.hits = hitsIs;
        } else if (line.starts_with("Size is ")) {
            rank.size = sizeRank(line);
        }
    }
    return rank;
}

// How a weaker entry and the next stronger one break the ranking, if they do.
std::vector<std::string> rankFaults(const EncounterEntry& weaker, const EncounterEntry& stronger)
{
    const Rank low = rankOf(weaker);
    const Rank high = rankOf(stronger);
    std::vector<std::string> faults;
    if (!low.level || !high.level || !low.hits || !high.hits || low.size < 0 || high.size < 0) {
        faults.emplace_back("a level, size or hits line is missing or unreadable");
        return faults;
    }
    if (high.level->low < low.level->high) {
        faults.emplace_back("level");
    }
    if (high.hits->low < low.hits->high) {
        faults.emplace_back("hits");
    }
    if (high.size < low.size) {
        faults.emplace_back("size");
    }
    return faults;
}

const std::vector<std::vector<std::string_view>> kSeries = {
    {"Lesser Demon", "Demon", "Greater Demon"},
    {"Hourns", "Active Tree", "Ents"},
    {"Any, Ghoul", "Any, Greater Ghouls"},
    {"Wight Lesser", "Wight Greater"},
    {"Small Crocodiles", "Large Crocodiles"},
    {"Wels", "Large Wels"},
    {"Small Birds", "Medium Birds", "Large Birds"},
    {"Prelaz Bic young", "Prelaz Bic mature", "Prelaz Bic old"},
    {"Sand Devil young", "Sand Devil mature", "Sand Devil old"},
};

TEST(ContentKin, EachKinOutranksTheOneBelowItInLevelSizeAndHits)
{
    for (const auto& series : kSeries) {
        for (std::size_t step = 1; step < series.size(); ++step) {
            const EncounterEntry* weaker = findEntry(series[step - 1]);
            const EncounterEntry* stronger = findEntry(series[step]);
            ASSERT_NE(weaker, nullptr) << series[step - 1];
            ASSERT_NE(stronger, nullptr) << series[step];
            for (const std::string& fault : rankFaults(*weaker, *stronger)) {
                ADD_FAILURE() << series[step] << " ranks below " << series[step - 1] << " in " << fault;
            }
        }
    }
}

TEST(ContentKin, TheRankCheckFindsAWeakerKinAboveAStrongerOne)
{
    const EncounterEntry lesser{.key = "lesser",
                                .bodyLines = {"Level 8", "Size is medium,", "Hits are 100", "DB is 30"}};
    const EncounterEntry ordinary{.key = "ordinary",
                                  .bodyLines = {"Level 6-14", "Size is medium-large,", "Hits are 70-300"}};
    const EncounterEntry greater{.key = "greater",
                                 .bodyLines = {"Level 20", "Size is Large,", "Hits is 350"}};
    const EncounterEntry huge{.key = "huge", .bodyLines = {"Level 20", "Size is huge", "Hits are 350"}};
    const EncounterEntry shapeless{.key = "shapeless", .bodyLines = {"Level ?", "Size is ?,", "Hits are ?"}};

    EXPECT_EQ(rankFaults(lesser, ordinary), (std::vector<std::string>{"level", "hits"}));
    EXPECT_TRUE(rankFaults(ordinary, greater).empty());
    EXPECT_TRUE(rankFaults(greater, huge).empty());
    EXPECT_EQ(rankFaults(huge, greater), std::vector<std::string>{"size"});
    EXPECT_EQ(rankFaults(shapeless, greater).size(), 1U);
}

}  // namespace
