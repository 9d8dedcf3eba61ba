#pragma once

#include <array>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "content/catalogue/catalogue.hpp"

// What a loaded catalogue owns. Each part is filled once, while loading, and
// never grows after a view into it is taken (texts and rows sit in deques,
// whose items stay where they are as more are added).
struct Catalogue::Storage {
    std::deque<std::string> texts;
    std::vector<EncounterEntry> entries;
    std::vector<SecondaryRoll> secondaryRolls;
    std::deque<std::vector<TableRow>> tableRows;
    std::deque<std::vector<MenuLine>> menus;
    std::vector<Region> regions;
    std::array<std::span<const EncounterEntry>, 1> entryGroups{};

    // Keeps a text, and gives the view of it that content holds.
    std::string_view keep(std::string text) { return texts.emplace_back(std::move(text)); }

    [[nodiscard]] CatalogueView view()
    {
        entryGroups[0] = entries;
        return {.regions = regions, .entryGroups = entryGroups, .secondaryRolls = secondaryRolls};
    }
};
