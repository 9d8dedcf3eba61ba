#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "content/tables/encounter_table.hpp"

// A kind of ground or place on a region menu, with its encounter check.
struct SubArea {
    char key = 'a';
    std::string_view label;
    int encounterChance = 0;
    std::string_view banner;
    EncounterTable table;
    bool rerollSkipsCheck = false;  // l on the encounter screen rolls the table again at once
};

enum class MenuLineKind : std::uint8_t { Item, Link, Heading, Text, Blank };

// One row of a region menu below its title.
struct MenuLine {
    MenuLineKind kind = MenuLineKind::Blank;
    SubArea subArea{};      // Item
    char key = 0;           // Link
    std::string_view text;  // Link label, Heading, Text
    char opensRegion = 0;   // Link: the main-menu key of the region it opens

    [[nodiscard]] constexpr char itemKey() const { return kind == MenuLineKind::Item ? subArea.key : key; }
    [[nodiscard]] constexpr std::string_view itemLabel() const
    {
        return kind == MenuLineKind::Item ? subArea.label : text;
    }
    [[nodiscard]] constexpr bool isChoice() const
    {
        return kind == MenuLineKind::Item || kind == MenuLineKind::Link;
    }
};

constexpr MenuLine item(const SubArea& subArea)
{
    return {.kind = MenuLineKind::Item, .subArea = subArea};
}
// A line that opens another region's menu, named by its main-menu key.
constexpr MenuLine link(char key, std::string_view label, char regionKey)
{
    return {.kind = MenuLineKind::Link, .key = key, .text = label, .opensRegion = regionKey};
}
constexpr MenuLine heading(std::string_view text)
{
    return {.kind = MenuLineKind::Heading, .text = text};
}
constexpr MenuLine text(std::string_view text)
{
    return {.kind = MenuLineKind::Text, .text = text};
}
constexpr MenuLine blank()
{
    return {};
}

// One of the ten lands of the main menu.
struct Region {
    char key = 'a';
    std::string_view mainMenuLabel;
    std::string_view title;
    std::span<const MenuLine> menuLines;
};

// The line of a region's menu that a key chooses (a sub-area or a line that
// opens another region), or nullptr.
[[nodiscard]] constexpr const MenuLine* findChoice(const Region& region, char key)
{
    for (const MenuLine& line : region.menuLines) {
        if (line.isChoice() && line.itemKey() == key) {
            return &line;
        }
    }
    return nullptr;
}
