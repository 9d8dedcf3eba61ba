/*
 * Holds one region as compile-time data: number ranges for three tables, the menu that ties each
 * table to a key, and the record through which kRegions reaches the menu. In each table the ranges
 * include both ends and run from 1 to 100 without gap or overlap, so widening one row means
 * narrowing a neighbour. A row's width is its share of the hundred numbers: Black Squirrels hold
 * 54 to 63, ten numbers, in table a, and 59 to 70, twelve, in table b. Number 40 gives Fell Beasts
 * in a, but Ennerlings Spiders in b and c.
 */
#pragma once

#include "content/regions/region.hpp"
#include "content/secondary_rolls/secondary_roll_catalogue.hpp"

// Mirkwood!
// Each table's rows, then the menu: every sub-area in menu order with its
// encounter check and its table.
// clang-format off

// a: East-West Trail for 2 miles or 6 hours one roll
inline constexpr TableRow kEastWestTrailRows[] = {
    {1, 1, entry("Active Tree")},
    {2, 7, entry("Large Birds")},
    {8, 15, entry("Medium Birds")},
    {16, 26, entry("Small Birds")},
    {27, 30, entry("Cave Bears")},
    {31, 35, entry("Crebains")},
    {36, 39, entry("Ennerlings Spiders")},
    {40, 40, entry("Fell Beasts")},
    {41, 45, entry("Milk-White Trumpet")},
    {46, 49, entry("Normal Patrol #2")},
    {50, 50, entry("Snow Lions")},
    {51, 53, entry("Large Spiders")},
    {54, 63, entry("Black Squirrels")},
    {64, 64, entry("Forest Trolls #2")},
    {65, 67, entry("Wargs")},
    {68, 69, entry("Wild Cats")},
    {70, 76, entry("Wolves #1")},
    {77, 81, entry("Din Fuinen")},
    {82, 85, entry("Rose Trees")},
    {86, 87, entry("Elves")},
    {88, 92, entry("Woodmens")},
    {93, 93, entry("Rain")},
    {94, 97, entry("Mist")},
    {98, 98, entry("Arlan")},
    {99, 99, entry("Lichen Gloriosa")},
    {100, 100, entry("Rewk")},
};

// b: Around Dol Guldur for 3 miles or 3 hours one roll
inline constexpr TableRow kAroundDolGuldurRows[] = {
    {1, 2, entry("Active Tree")},
    {3, 7, entry("Large Birds")},
    {8, 14, entry("Medium Birds")},
    {15, 23, entry("Small Birds")},
    {24, 27, entry("Cave Bears")},
    {28, 34, entry("Crebains")},
    {35, 40, entry("Ennerlings Spiders")},
    {41, 41, entry("Fell Beasts")},
    {42, 48, entry("Milk-White Trumpet")},
    {49, 55, entry("Normal Patrol #2")},
    {56, 56, entry("Snow Lions")},
    {57, 58, entry("Large Spiders")},
    {59, 70, entry("Black Squirrels")},
    {71, 72, entry("Forest Trolls #2")},
    {73, 77, entry("Wargs")},
    {78, 78, entry("Wild Cats")},
    {79, 85, entry("Wolves #1")},
    {86, 90, entry("Din Fuinen")},
    {91, 93, entry("Rose Trees")},
    {94, 94, entry("Elves")},
    {95, 96, entry("Woodmens")},
    {97, 97, entry("Rain")},
    {98, 100, entry("Mist")},
};

// c: Skaurils March for 2 miles or 1 hours one roll
inline constexpr TableRow kSkaurilsMarchRows[] = {
    {1, 1, entry("Active Tree")},
    {2, 7, entry("Large Birds")},
    {8, 15, entry("Medium Birds")},
    {16, 28, entry("Small Birds")},
    {29, 34, entry("Cave Bears")},
    {35, 38, entry("Crebains")},
    {39, 41, entry("Ennerlings Spiders")},
    {42, 42, entry("Fell Beasts")},
    {43, 46, entry("Milk-White Trumpet")},
    {47, 48, entry("Normal Patrol #2")},
    {49, 49, entry("Snow Lions")},
    {50, 53, entry("Large Spiders")},
    {54, 63, entry("Black Squirrels")},
    {64, 64, entry("Forest Trolls #2")},
    {65, 67, entry("Wargs")},
    {68, 69, entry("Wild Cats")},
    {70, 76, entry("Wolves #1")},
    {77, 80, entry("Din Fuinen")},
    {81, 84, entry("Rose Trees")},
    {85, 87, entry("Elves")},
    {88, 92, entry("Woodmens")},
    {93, 93, entry("Rain")},
    {94, 97, entry("Mist")},
    {98, 98, entry("Arlan")},
    {99, 99, entry("Lichen Gloriosa")},
    {100, 100, entry("Rewk")},
};

// The fields must stay in the order SubArea declares them, as designated initializers require. A
// key left out would fall back to 'a' and, with item a present, fail the duplicate check in
// region_catalogue.cpp. Label and banner are separate texts, so a new distance or time has to be
// changed in both. The reroll flag is not set here, so it stays false for these items.
inline constexpr MenuLine kMirkwoodMenu[] = {
    item({.key = 'a',
          .label = "East-West Trail for 2 miles or 6 hours one roll",
          .encounterChance = 20,
          .banner = "After 2 miles or 6 hours someone see..",
          .table = {kEastWestTrailRows}}),
    item({.key = 'b',
          .label = "Around Dol Guldur for 3 miles or 3 hours one roll",
          .encounterChance = 40,
          .banner = "After 3 miles or 3 hours someone see..",
          .table = {kAroundDolGuldurRows}}),
    item({.key = 'c',
          .label = "Skaurils March for 2 miles or 1 hours one roll",
          .encounterChance = 30,
          .banner = "After 2 miles or 1 hours someone see..",
          .table = {kSkaurilsMarchRows}}),
};

// The key follows from the place in kRegions: Mirkwood is third, after 'a' and 'b', so it must be
// 'c' or keysRunFromA stops the build. The menu is held as a span, which does not own its lines;
// that works because kMirkwoodMenu lives as long as the program.
inline constexpr Region kMirkwood{
    .key = 'c', .mainMenuLabel = "Mirkwood", .title = "Mirkwood!", .menuLines = kMirkwoodMenu};

// clang-format on
