#pragma once

#include <string_view>

#include "content/entries/entry_catalogue.hpp"
#include "content/secondary_rolls/secondary_roll.hpp"

// A row target naming an entry by key, checked while compiling.
consteval RowTarget entry(std::string_view key)
{
    // The address becomes part of a compile-time constant, so entryByKey has to hand back a
    // reference to an object with static storage; a pointer to a temporary or a local could not be
    // the result of a consteval call. Leaving secondaryRoll at nullptr is what lets the target
    // stand in a SecondaryRollRows list, whose constructor reads through entry for each row.
    return {.entry = &entryByKey(key)};
}

// Every secondary roll, in catalogue order.
// clang-format off
inline constexpr SecondaryRoll kSecondaryRollCatalogue[] = {
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Bandits")},
         {50, 100, entry("Brigands")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Bats")},
         {50, 100, entry("Grey Flyers")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Bees")},
         {50, 100, entry("Hornets")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 20, entry("Golden Eagles")},
         {21, 40, entry("Red Eagles")},
         {41, 60, entry("Verrin Eagle")},
         {61, 80, entry("hawk")},
         {81, 100, entry("Screaming Harriers")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 33, entry("Black Bears #4")},
         {34, 66, entry("Dappled Deers")},
         {67, 100, entry("Fen Boars")},
     }},
    {.rollSize = 0,
     .rows = {
         {1, 100, entry("Woses")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Small Crocodiles")},
         {50, 100, entry("Large Crocodiles")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Large Wels")},
         {50, 100, entry("Large Wels")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Sturgeon")},
         {50, 100, entry("Wels")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Eels")},
         {50, 100, entry("Pike")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Gnats")},
         {50, 100, entry("Mosquitos")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 15, entry("Bees")},
         {16, 30, entry("Dumbledoors")},
         {31, 45, entry("Grey Flyers")},
         {46, 60, entry("Hummerhorns")},
         {61, 75, entry("Neekerbreeker")},
         {76, 85, entry("Morgai Flies")},
         {86, 100, entry("Mosquitos")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Leeches")},
         {50, 100, entry("Lampreys")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Mercenaries")},
         {50, 100, entry("Brigands")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 74, entry("Nagoz")},
         {75, 100, entry("Herumor")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Nimfiaras")},
         {50, 100, entry("Wild Aurochs")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 24, entry("Officers")},
         {25, 100, entry("Bodyguards")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 20, entry("Goose")},
         {21, 40, entry("Gorcrows #2")},
         {41, 60, entry("Hopta")},
         {61, 80, entry("Jatewoone")},
         {81, 100, entry("Short-Eared Owl")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Blue Otter")},
         {50, 100, entry("Black Minks")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 33, entry("Prelaz Bic young")},
         {34, 66, entry("Prelaz Bic mature")},
         {67, 100, entry("Prelaz Bic old")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 33, entry("Sand Devil young")},
         {34, 66, entry("Sand Devil mature")},
         {67, 100, entry("Sand Devil old")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Sheep")},
         {50, 100, entry("Mountain Goats")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Mars Adders")},
         {50, 100, entry("Nathrach")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Smugglers")},
         {50, 100, entry("Rogues")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 10, entry("Arnathrach")},
         {11, 50, entry("Nathrach")},
         {51, 100, entry("Mars Adders")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("thieves")},
         {50, 100, entry("Brigands")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("thieves")},
         {50, 100, entry("Sea Raiders")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Vuk")},
         {50, 100, entry("Merisc Tyke")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Wolves #1")},
         {50, 100, entry("Wargs")},
     }},
    {.rollSize = 100,
     .rows = {
         {1, 49, entry("Wool Carriers")},
         {50, 100, entry("Grain Carriers")},
     }},
};
// clang-format on

// A row target naming a secondary roll by name, checked while compiling.
consteval RowTarget secondary(std::string_view name)
{
    for (const SecondaryRoll& roll : kSecondaryRollCatalogue) {
        if (roll.name() == name) {
            return {.secondaryRoll = &roll};
        }
    }
    throw "no secondary roll has this name";
}

// The secondary roll of a name at run time, or nullptr.
[[nodiscard]] const SecondaryRoll* findSecondaryRoll(std::string_view name);
