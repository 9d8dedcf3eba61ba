/*
 * Describes a region with two tables, one for the town and one for the country around it, and
 * joins them to a menu and a region record, all constant data. Both tables fill 1 to 100 without a
 * gap, and the town table does so with the help of a nothing() row: number 81 names no entry
 * there, while in the rural table it falls in 80 to 82, Haradrim #2. Rows made with secondary()
 * take a text that lists several names, where entry() takes a single key. The " #n" in a key such
 * as "Gorcrows #1" belongs to the key and tells it from others of the same name; baseName drops
 * it.
 */
#pragma once

#include "content/regions/region.hpp"
#include "content/secondary_rolls/secondary_roll_catalogue.hpp"

// Southern Anduin!
// Each table's rows, then the menu: every sub-area in menu order with its
// encounter check and its table.
// clang-format off

// a: Town of Bar-en-Tinnen for every 1/5 miles or 1/4 hour one roll
inline constexpr TableRow kTownOfBarEnTinnenRows[] = {
    {1, 5, entry("Domesticated Dogs")},
    {6, 7, entry("Bitterns")},
    {8, 8, entry("Coots")},
    {9, 10, entry("Kingfishers")},
    {11, 11, entry("Gorcrows #1")},
    {12, 14, entry("Grass Grouses")},
    {15, 20, entry("Kirkinir")},
    {21, 21, entry("Leeches")},
    {22, 28, secondary("Gnats / Mosquitos")},
    {29, 29, entry("Mars Adders")},
    {30, 30, entry("Nethraichs")},
    {31, 34, entry("Aurych")},
    {35, 39, entry("Cunara")},
    {40, 44, entry("Domestic Goats")},
    {45, 46, entry("Ponies")},
    {47, 47, entry("Wild Horses")},
    {48, 51, entry("Domesticated Cats")},
    {52, 52, entry("Highland Lynxes")},
    {53, 53, secondary("Bandits / Brigands")},
    {54, 56, entry("Mill Workers")},
    {57, 61, entry("Fishermen")},
    {62, 62, entry("Hunters")},
    {63, 65, entry("Levy Patrol")},
    {66, 68, entry("Merchants")},
    {69, 69, entry("Town Elder")},
    {70, 73, entry("Travellers")},
    {74, 74, entry("NPCs")},
    {75, 76, entry("Corsairs")},
    {77, 77, entry("Dunlendings")},
    {78, 79, entry("Northmens")},
    {80, 80, entry("Haradrim #2")},
    nothing(81, 81),
    {82, 84, entry("Noldor Elves")},
    {85, 86, entry("Sindar Elves")},
    {87, 89, entry("Dwarves")},
    {90, 90, entry("Dolphins")},
    {91, 91, entry("Sharks")},
    {92, 100, entry("Other Beings")},
};

// b: Rural Bar-en-Tinnen for every 1 mile or 2 hours on roll
inline constexpr TableRow kRuralBarEnTinnenRows[] = {
    {1, 1, entry("General Traps")},
    {2, 4, entry("Natural Hazards")},
    {5, 6, entry("Domesticated Dogs")},
    {7, 8, entry("Bitterns")},
    {9, 11, entry("Coots")},
    {12, 13, entry("Kingfishers")},
    {14, 14, entry("Gorcrows #1")},
    {15, 20, entry("Grass Grouses")},
    {21, 21, entry("Ravens")},
    {22, 22, entry("Red Eagles")},
    {23, 24, entry("Kirkinir")},
    {25, 25, entry("Leeches")},
    {26, 30, secondary("Gnats / Mosquitos")},
    {31, 31, entry("Morgai Flies")},
    {32, 36, entry("Aurych")},
    {37, 38, entry("Caru")},
    {39, 43, entry("Cunara")},
    {44, 44, entry("Wild Goats")},
    {45, 45, entry("Domestic Goats")},
    {46, 47, entry("Ponies")},
    {48, 49, entry("Wild Horses")},
    {50, 50, entry("Black Bears #3")},
    {51, 51, entry("Domesticated Cats")},
    {52, 52, entry("Highland Lynxes")},
    {53, 54, entry("Grey Wolves")},
    {55, 55, entry("Undeads")},
    {56, 58, secondary("Bandits / Brigands")},
    {59, 59, entry("Fishermen")},
    {60, 62, entry("Hunters")},
    {63, 65, entry("Levy Patrol")},
    {66, 67, entry("Merchants")},
    {68, 75, entry("Travellers")},
    {76, 76, entry("NPCs")},
    {77, 77, entry("Corsairs")},
    {78, 78, entry("Dunlendings")},
    {79, 79, entry("Northmens")},
    {80, 82, entry("Haradrim #2")},
    {83, 83, entry("Balchoth")},
    {84, 84, entry("Sagaths")},
    {85, 86, entry("Noldor Elves")},
    {87, 87, entry("Sindar Elves")},
    {88, 88, entry("Dwarves")},
    {89, 91, entry("Normal Patrol #2")},
    {92, 92, entry("Hill Trolls #1")},
    {93, 93, entry("Dolphins")},
    {94, 94, entry("Sharks")},
    {95, 100, entry("Other Beings")},
};

// Each item must be given the rows meant for its own label, since nothing compares the two:
// swapping the tables would still build. The town has an encounter chance of 60 against 30 for the
// country, and the tables differ in their shares as well: Travellers hold 70 to 73, four numbers,
// in town and 68 to 75, eight, outside it. Each item adds one to subAreaCount, so this menu
// accounts for two.
inline constexpr MenuLine kSouthernAnduinMenu[] = {
    item({.key = 'a',
          .label = "Town of Bar-en-Tinnen for every 1/5 miles or 1/4 hour one roll",
          .encounterChance = 60,
          .banner = "After 1/5 miles or 1/4 hours someone see..",
          .table = {kTownOfBarEnTinnenRows}}),
    item({.key = 'b',
          .label = "Rural Bar-en-Tinnen for every 1 mile or 2 hours on roll",
          .encounterChance = 30,
          .banner = "After 1 mile or 2 hours someone see..",
          .table = {kRuralBarEnTinnenRows}}),
};

// Sixth in kRegions, hence 'f'. If a region were put in ahead of it, this one would stand seventh,
// where 'g' is expected, and the build would fail until the keys were moved along. Links on other
// menus name a region by this letter too. A link left at the old letter would still pass the build
// check, which asks only that the letter belongs to some other region.
inline constexpr Region kSouthernAnduin{
    .key = 'f', .mainMenuLabel = "Southern Anduin", .title = "Southern Anduin!", .menuLines = kSouthernAnduinMenu};

// clang-format on
