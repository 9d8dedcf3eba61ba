/*
 * Sets out a region of seven tables, each a full run of ranges from 1 to 100, with the menu and
 * region record that lead to them. The day and night tables of the open forest agree from 1 to 30
 * and part after that: 65 gives Honning Shamans by day, 62 to 67, but Honning Hunters by night, 51
 * to 68. A change to the shared rows therefore has to be made in both. Rows such as "Roll at
 * Waterhole" are ordinary entries with no tie to the waterhole table, so changing that table or
 * its menu key leaves them as they are.
 */
#pragma once

#include "content/regions/region.hpp"
#include "content/secondary_rolls/secondary_roll_catalogue.hpp"

// Suza Sumar, rainforest!
// Each table's rows, then the menu: every sub-area in menu order with its
// encounter check and its table.
// clang-format off

// a: Open Forest "day" for 4 miles or 3 hours one roll
inline constexpr TableRow kOpenForestDayRows[] = {
    {1, 3, entry("Traps")},
    {4, 9, entry("Natural Hazards")},
    {10, 14, entry("Cave, Cavern or Lair")},
    {15, 20, entry("Roll at Waterhole")},
    {21, 25, entry("Roll at Honnin Dwelling")},
    {26, 27, entry("Roll at Honnin Shrine")},
    {28, 30, entry("Roll at Suza Sumar Ruin")},
    {31, 33, entry("Gnats")},
    {34, 35, entry("Great Woodhawk")},
    {36, 37, entry("hawk")},
    {38, 40, entry("Iu Tori Parrot")},
    {41, 41, entry("Lizards")},
    {42, 43, entry("Petla")},
    {44, 44, entry("Giant Rats")},
    {45, 47, entry("Stetan")},
    {48, 48, entry("Trusa")},
    {49, 50, entry("Unca")},
    {51, 61, entry("Honning Hunters")},
    {62, 67, entry("Honning Shamans")},
    {68, 69, entry("Honning Non-Combattants")},
    {70, 79, entry("Honning Foragers")},
    {80, 86, entry("Haradan Foragers")},
    {87, 87, entry("Püshel Nïn")},
    {88, 88, secondary("Sand Devil young / Sand Devil mature / Sand Devil old")},
    {89, 90, entry("Undeads")},
    {91, 100, entry("Other Beings")},
};

// b: Open Forest "night" for 4 miles or 3 hours one roll
inline constexpr TableRow kOpenForestNightRows[] = {
    {1, 3, entry("Traps")},
    {4, 9, entry("Natural Hazards")},
    {10, 14, entry("Cave, Cavern or Lair")},
    {15, 20, entry("Roll at Waterhole")},
    {21, 25, entry("Roll at Honnin Dwelling")},
    {26, 27, entry("Roll at Honnin Shrine")},
    {28, 30, entry("Roll at Suza Sumar Ruin")},
    {31, 31, entry("Great Woodhawk")},
    {32, 32, entry("hawk")},
    {33, 34, entry("Iu Tori Parrot")},
    {35, 35, entry("Lizards")},
    {36, 38, entry("Petla")},
    {39, 41, entry("Giant Rats")},
    {42, 45, entry("Stetan")},
    {46, 47, entry("Trusa")},
    {48, 50, entry("Unca")},
    {51, 68, entry("Honning Hunters")},
    {69, 76, entry("Honning Shamans")},
    {77, 78, entry("Honning Non-Combattants")},
    {79, 85, entry("Honning Foragers")},
    {86, 88, entry("Haradan Foragers")},
    {89, 89, entry("Püshel Nïn")},
    {90, 90, secondary("Sand Devil young / Sand Devil mature / Sand Devil old")},
    {91, 94, entry("Undeads")},
    {95, 100, entry("Other Beings")},
};

// c: Honnin Shrine for 1/4 hours one roll
inline constexpr TableRow kHonninShrineRows[] = {
    {1, 1, entry("Traps")},
    {2, 7, entry("Natural Hazards")},
    {8, 12, entry("Iu Tori Parrot")},
    {13, 14, entry("Lizards")},
    {15, 15, entry("Petla")},
    {16, 26, entry("Giant Rats")},
    {27, 33, entry("Stetan")},
    {34, 35, entry("Trusa")},
    {36, 44, entry("Honning Hunters")},
    {45, 65, entry("Honning Shamans")},
    {66, 80, entry("Honning Non-Combattants")},
    {81, 89, entry("Honning Foragers")},
    {90, 95, entry("Püshel Nïn")},
    {96, 100, entry("Other Beings")},
};

// d: Honnin Dwelling for 1/4 hours one roll
inline constexpr TableRow kHonninDwellingRows[] = {
    {1, 6, entry("Natural Hazards")},
    {7, 14, entry("Iu Tori Parrot")},
    {15, 16, entry("Lizards")},
    {17, 17, entry("Petla")},
    {18, 27, entry("Giant Rats")},
    {28, 33, entry("Stetan")},
    {34, 35, entry("Trusa")},
    {36, 40, entry("Honning Hunters")},
    {41, 55, entry("Honning Shamans")},
    {56, 85, entry("Honning Non-Combattants")},
    {86, 92, entry("Honning Foragers")},
    {93, 93, entry("Püshel Nïn")},
    {94, 94, entry("Undeads")},
    {95, 100, entry("Other Beings")},
};

// e: Pred for 1/5 miles or 1/2 hours one roll
inline constexpr TableRow kPredRows[] = {
    {1, 6, entry("Natural Hazards")},
    {7, 7, entry("Great Woodhawk")},
    {8, 9, entry("hawk")},
    {10, 18, entry("Iu Tori Parrot")},
    {19, 19, entry("Lizards")},
    {20, 20, entry("Petla")},
    {21, 25, entry("Giant Rats")},
    {26, 28, entry("Stetan")},
    {29, 30, entry("Trusa")},
    {31, 46, entry("Honning Hunters")},
    {47, 61, entry("Honning Shamans")},
    {62, 76, entry("Honning Non-Combattants")},
    {77, 91, entry("Honning Foragers")},
    {92, 92, entry("Püshel Nïn")},
    {93, 93, entry("Undeads")},
    {94, 100, entry("Other Beings")},
};

// f: Waterhole for 1 hour one roll
inline constexpr TableRow kWaterholeRows[] = {
    {1, 3, entry("Traps")},
    {4, 9, entry("Natural Hazards")},
    {10, 10, entry("Great Woodhawk")},
    {11, 12, entry("hawk")},
    {13, 18, entry("Iu Tori Parrot")},
    {19, 21, entry("Lizards")},
    {22, 27, entry("Petla")},
    {28, 32, entry("Giant Rats")},
    {33, 41, entry("Stetan")},
    {42, 44, entry("Trusa")},
    {45, 50, entry("Unca")},
    {51, 62, entry("Honning Hunters")},
    {63, 74, entry("Honning Shamans")},
    {75, 80, entry("Honning Non-Combattants")},
    {81, 92, entry("Honning Foragers")},
    {93, 93, entry("Püshel Nïn")},
    {94, 95, entry("Undeads")},
    {96, 100, entry("Other Beings")},
};

// g: Ruin 1 hour one roll
inline constexpr TableRow kRuinRows[] = {
    {1, 1, entry("Traps")},
    {2, 7, entry("Natural Hazards")},
    {8, 8, entry("Great Woodhawk")},
    {9, 10, entry("hawk")},
    {11, 19, entry("Iu Tori Parrot")},
    {20, 28, entry("Lizards")},
    {29, 32, entry("Petla")},
    {33, 38, entry("Giant Rats")},
    {39, 40, entry("Stetan")},
    {41, 44, entry("Trusa")},
    {45, 50, entry("Unca")},
    {51, 63, entry("Honning Hunters")},
    {64, 75, entry("Honning Shamans")},
    {76, 77, entry("Honning Non-Combattants")},
    {78, 88, entry("Honning Foragers")},
    {89, 91, entry("Püshel Nïn")},
    {92, 92, secondary("Sand Devil young / Sand Devil mature / Sand Devil old")},
    {93, 95, entry("Undeads")},
    {96, 100, entry("Other Beings")},
};

// Item f alone sets rerollSkipsCheck, so there l on the encounter screen rolls its table again
// without a new encounter check; the other items keep the default, false. The flag comes last
// because it is the last member of SubArea. Day and night forest share one banner text, but night
// has an encounter chance of 20 against 10 by day. Items c and d likewise share a banner and a
// chance and differ only in key, label and table, so the table is what to look at when telling
// them apart.
inline constexpr MenuLine kSuzaSumarMenu[] = {
    item({.key = 'a',
          .label = "Open Forest \"day\" for 4 miles or 3 hours one roll",
          .encounterChance = 10,
          .banner = "After 4 miles or 3 hours someone see..",
          .table = {kOpenForestDayRows}}),
    item({.key = 'b',
          .label = "Open Forest \"night\" for 4 miles or 3 hours one roll",
          .encounterChance = 20,
          .banner = "After 4 miles or 3 hours someone see..",
          .table = {kOpenForestNightRows}}),
    item({.key = 'c',
          .label = "Honnin Shrine for 1/4 hours one roll",
          .encounterChance = 20,
          .banner = "After 1/4 hours someone see..",
          .table = {kHonninShrineRows}}),
    item({.key = 'd',
          .label = "Honnin Dwelling for 1/4 hours one roll",
          .encounterChance = 20,
          .banner = "After 1/4 hours someone see..",
          .table = {kHonninDwellingRows}}),
    item({.key = 'e',
          .label = "Pred for 1/5 miles or 1/2 hours one roll",
          .encounterChance = 20,
          .banner = "After 1/5 miles or 1/2 hours someone see..",
          .table = {kPredRows}}),
    item({.key = 'f',
          .label = "Waterhole for 1 hour one roll",
          .encounterChance = 20,
          .banner = "After 1 hour someone see..",
          .table = {kWaterholeRows}, .rerollSkipsCheck = true}),
    item({.key = 'g',
          .label = "Ruin 1 hour one roll",
          .encounterChance = 10,
          .banner = "After 1 hour someone see..",
          .table = {kRuinRows}}),
};

// Eighth in kRegions, hence 'h'. Region keys and item keys are checked apart: the items' letters
// need only differ from each other within this menu, so the letters a to g here do not clash with
// the regions that use them, and a further item could take 'h'. The label and the title are
// separate texts, and the title adds the exclamation mark itself. The number of items is not
// stored anywhere: the span takes its length from the array, so a new item is picked up without a
// count to update.
inline constexpr Region kSuzaSumar{
    .key = 'h', .mainMenuLabel = "Suza Sumar, rainforest", .title = "Suza Sumar, rainforest!", .menuLines = kSuzaSumarMenu};

// clang-format on
