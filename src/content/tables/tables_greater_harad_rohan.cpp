/*
 * Defines percentile encounter tables for two groups of regions, Greater Harad and Rohan. Each row
 * holds an inclusive low and high roll plus a target: entry() names one result, while secondary()
 * names a further roll. The rows sit in an unnamed namespace, so other translation units reach
 * them through the table objects at the end, which pair each array with a roll size of 100. A
 * row's width is its percentage chance, so widening one means moving its neighbour's bound too.
 * Rows ascend without overlapping, and rolls that no row covers are marked with a "nothing"
 * comment.
 */
#include "content/tables/tables.hpp"

#include "content/secondary_rolls/secondary_roll_catalogue.hpp"

namespace {

// Greater Harad!

// a: Coast for 3 miles or 1 hour one roll
constexpr TableRow kCoastRows[] = {
    {1, 1, entry("Traps")},
    {2, 3, entry("Natural Hazards")},
    {4, 5, entry("Ruins")},
    {6, 7, entry("Tomb")},
    {8, 9, entry("North Haradrim")},
    {10, 19, entry("Local People")},
    {20, 26, entry("Merchants")},
    {27, 30, secondary("thieves / Sea Raiders")},
    {31, 34, entry("Beffraen #2")},
    {35, 35, entry("Travellers")},
    {36, 37, entry("Desert")},
    {38, 40, entry("Warriors #2")},
    {41, 41, entry("Cattle")},
    {42, 42, entry("Wild Horses")},
    {43, 44, entry("Baboons")},
    {45, 89, entry("Other Beasts")},
    {90, 91, entry("Lesser Demon")},
    {92, 100, entry("Other Beings")},
};

// b: Isra rural for 5 miles or 2 hours one roll
constexpr TableRow kIsraRuralRows[] = {
    {1, 1, entry("Traps")},
    {2, 2, entry("Natural Hazards")},
    {3, 5, entry("Ruins")},
    {6, 8, entry("Tomb")},
    {9, 10, entry("North Haradrim")},
    {11, 15, entry("Local People")},
    {16, 20, entry("Merchants")},
    {21, 22, secondary("thieves / Sea Raiders")},
    {23, 23, entry("Warriors #4")},
    {24, 25, entry("Dwarves")},
    {26, 26, entry("Beffraen #2")},
    {27, 30, entry("Travellers")},
    {31, 31, entry("Danak")},
    {32, 33, entry("Desert")},
    {34, 35, entry("Warriors #2")},
    {36, 37, entry("Wild Camels")},
    {38, 38, entry("Cattle")},
    {39, 39, entry("Wild Horses")},
    {40, 41, secondary("Small Crocodiles / Large Crocodiles")},
    {42, 42, entry("Izhta")},
    {43, 45, entry("Lisica")},
    {46, 50, entry("Latava")},
    {51, 51, entry("Baboons")},
    {52, 53, entry("Wild Goats")},
    {54, 85, entry("Other Beasts")},
    {86, 90, entry("Lesser Demon")},
    {91, 91, entry("Greater Demon")},
    {92, 92, entry("Undeads")},
    {93, 100, entry("Other Beings")},
};

// c: Isra city for 5 miles or 2 hours one roll
constexpr TableRow kIsraCityRows[] = {
    {1, 5, entry("Traps")},
    {6, 6, entry("Natural Hazards")},
    {7, 7, entry("Ruins")},
    {8, 8, entry("Tomb")},
    {9, 15, entry("North Haradrim")},
    {16, 30, entry("Local People")},
    {31, 40, entry("Merchants")},
    {41, 45, secondary("thieves / Sea Raiders")},
    {46, 60, entry("Warriors #4")},
    {61, 65, entry("Dwarves")},
    {66, 69, entry("Beffraen #2")},
    {70, 72, entry("Travellers")},
    {73, 73, entry("Wild Camels")},
    {74, 74, entry("Cattle")},
    {75, 89, entry("Other Beasts")},
    {90, 90, entry("Undeads")},
    {91, 100, entry("Other Beings")},
};

// d: Kirmlesra for 12 miles or 4 hours one roll
constexpr TableRow kKirmlesraRows[] = {
    {1, 1, entry("Traps")},
    {2, 5, entry("Natural Hazards")},
    {6, 6, entry("Ruins")},
    {7, 8, entry("Tomb")},
    {9, 10, entry("North Haradrim")},
    {11, 15, entry("Local People")},
    {16, 16, entry("Merchants")},
    {17, 19, secondary("thieves / Sea Raiders")},
    {20, 20, entry("Warriors #4")},
    {21, 25, entry("Travellers")},
    {26, 35, entry("Desert")},
    {36, 45, entry("Juthjuth")},
    {46, 60, entry("Izhta")},
    {61, 61, entry("Latava")},
    {62, 84, entry("Other Beasts")},
    {85, 88, entry("Lesser Demon")},
    {89, 90, entry("Undeads")},
    {91, 100, entry("Other Beings")},
};

// e: Chennacat rural for 6 miles or 2 hours one roll
constexpr TableRow kChennacatRuralRows[] = {
    {1, 1, entry("Traps")},
    {2, 5, entry("Natural Hazards")},
    {6, 10, entry("Ruins")},
    {11, 12, entry("Tomb")},
    {13, 20, entry("North Haradrim")},
    {21, 25, entry("Local People")},
    {26, 27, entry("Merchants")},
    {28, 28, secondary("thieves / Sea Raiders")},
    {29, 29, entry("Warriors #4")},
    {30, 30, entry("Dwarves")},
    {31, 31, entry("Beffraen #2")},
    {32, 35, entry("Travellers")},
    {36, 36, entry("Desert")},
    {37, 45, entry("Warriors #2")},
    {46, 50, entry("Cattle")},
    {51, 55, entry("Wild Horses")},
    {56, 56, secondary("Small Crocodiles / Large Crocodiles")},
    {57, 58, entry("Latava")},
    {59, 65, entry("Wild Goats")},
    {66, 70, entry("Caja")},
    {71, 78, entry("Hanajaib")},
    {79, 89, entry("Other Beasts")},
    {90, 90, entry("Lesser Demon")},
    {91, 91, entry("Greater Demon")},
    {92, 92, entry("Undeads")},
    {93, 100, entry("Other Beings")},
};

// f: Chennacat city for 6 miles or 2 hours one roll
constexpr TableRow kChennacatCityRows[] = {
    {1, 1, entry("Traps")},
    {2, 2, entry("Natural Hazards")},
    {3, 10, entry("Ruins")},
    {11, 15, entry("Tomb")},
    {16, 25, entry("North Haradrim")},
    {26, 40, entry("Local People")},
    {41, 45, entry("Merchants")},
    {46, 50, secondary("thieves / Sea Raiders")},
    {51, 55, entry("Warriors #4")},
    {56, 56, entry("Dwarves")},
    {57, 57, entry("Beffraen #2")},
    {58, 65, entry("Travellers")},
    {66, 70, entry("Wild Camels")},
    {71, 72, entry("Cattle")},
    {73, 74, entry("Wild Horses")},
    {75, 75, entry("Wild Goats")},
    {76, 89, entry("Other Beasts")},
    {90, 90, entry("Lesser Demon")},
    {91, 91, entry("Undeads")},
    {92, 100, entry("Other Beings")},
};

// g: Tür Beterka for 1 mile or 2 hours one roll
constexpr TableRow kTurBeterkaRows[] = {
    {1, 2, entry("Traps")},
    {3, 10, entry("Natural Hazards")},
    {11, 12, entry("Ruins")},
    {13, 15, entry("Tomb")},
    {16, 20, entry("Local People")},
    {21, 21, entry("Merchants")},
    {22, 22, secondary("thieves / Sea Raiders")},
    {23, 25, entry("Dwarves")},
    {26, 30, entry("Travellers")},
    {31, 45, entry("Danak")},
    {46, 60, entry("Warriors #2")},
    {61, 63, entry("Cattle")},
    {64, 75, entry("Wild Goats")},
    {76, 88, entry("Other Beasts")},
    {89, 90, entry("Lesser Demon")},
    {91, 91, entry("Greater Demon")},
    {92, 92, entry("Undeads")},
    {93, 100, entry("Other Beings")},
};

// h: Sára Bask for 6 miles or 3 hours one roll
constexpr TableRow kSaraBaskRows[] = {
    {1, 5, entry("Traps")},
    {6, 15, entry("Natural Hazards")},
    {16, 16, entry("Ruins")},
    {17, 17, entry("Tomb")},
    {18, 21, entry("Local People")},
    {22, 22, entry("Merchants")},
    {23, 25, secondary("thieves / Sea Raiders")},
    {26, 35, entry("Warriors #4")},
    {36, 36, entry("Beffraen #2")},
    {37, 40, entry("Travellers")},
    {41, 45, entry("Warriors #2")},
    {46, 46, entry("Cattle")},
    {47, 48, secondary("Small Crocodiles / Large Crocodiles")},
    {49, 65, entry("Baboons")},
    {66, 88, entry("Other Beasts")},
    {89, 89, entry("Lesser Demon")},
    {90, 90, entry("Greater Demon")},
    {91, 92, entry("Undeads")},
    {93, 100, entry("Other Beings")},
};

// i: 1st Hall for 4 hours when moving or 8 hours when stopped
constexpr TableRow kFirstHallRows[] = {
    {1, 30, entry("Traps")},
    {31, 35, entry("Natural Hazards")},
    {36, 40, entry("Cave animals")},
    {41, 50, entry("Bats")},
    {51, 60, entry("Large Spiders")},
    {61, 62, entry("Ghost")},
    {63, 65, entry("Any, Ghoul")},
    {66, 66, entry("Skeletons")},
    {67, 67, entry("Spectres")},
    {68, 68, entry("Wight Lesser")},
    {69, 69, entry("Wight Greater")},
    {70, 75, entry("Wargs")},
    {76, 90, entry("Normal Patrol #2")},
    {91, 97, entry("Large Patrol #2")},
    {98, 99, entry("Cave Trolls")},
    {100, 100, entry("Other Individuals")},
};

// j: 2nd Hall for 4 hours when moving or 8 hours when stopped
constexpr TableRow kSecondHallRows[] = {
    {1, 30, entry("Traps")},
    {31, 35, entry("Natural Hazards")},
    {36, 36, entry("Cave animals")},
    {37, 40, entry("Bats")},
    {41, 60, entry("Large Spiders")},
    {61, 62, entry("Ghost")},
    {63, 63, entry("Any, Ghoul")},
    {64, 65, entry("Skeletons")},
    {66, 67, entry("Spectres")},
    {68, 68, entry("Wight Lesser")},
    {69, 69, entry("Wight Greater")},
    {70, 70, entry("Wargs")},
    {71, 90, entry("Normal Patrol #2")},
    {91, 96, entry("Large Patrol #2")},
    // 97: nothing
    {98, 99, entry("Cave Trolls")},
    {100, 100, entry("Other Individuals")},
};

// k: 3rd & 5th Hall for 4 hours when moving or 8 hours when stopped
constexpr TableRow kThirdAndFifthHallRows[] = {
    {1, 20, entry("Traps")},
    {21, 35, entry("Natural Hazards")},
    {36, 36, entry("Cave animals")},
    {37, 40, entry("Bats")},
    {41, 41, entry("Cave Worm")},
    {42, 60, entry("Large Spiders")},
    {61, 62, entry("Ghost")},
    {63, 64, entry("Any, Ghoul")},
    {65, 65, entry("Skeletons")},
    {66, 66, entry("Spectres")},
    {67, 67, entry("Wight Lesser")},
    {68, 68, entry("Wight Greater")},
    {69, 69, entry("Wargs")},
    // 70: nothing
    {71, 80, entry("Normal Patrol #2")},
    {81, 90, entry("Large Patrol #2")},
    {91, 96, entry("Cave Trolls")},
    {97, 97, entry("Margurgoth")},
    {98, 100, entry("Other Individuals")},
};

// l: 4th Hall for 4 hours when moving or 8 hours when stopped
constexpr TableRow kFourthHallRows[] = {
    {1, 30, entry("Traps")},
    {31, 31, entry("Natural Hazards")},
    {32, 32, entry("Cave animals")},
    {33, 35, entry("Bats")},
    {36, 36, entry("Large Spiders")},
    {37, 37, entry("Ghost")},
    {38, 38, entry("Any, Ghoul")},
    {39, 39, entry("Skeletons")},
    {40, 40, entry("Spectres")},
    {41, 41, entry("Wight Lesser")},
    {42, 42, entry("Wight Greater")},
    {43, 70, entry("Normal Patrol #2")},
    {71, 85, entry("Large Patrol #2")},
    {86, 90, entry("Cave Trolls")},
    {91, 99, entry("Margurgoth")},
    {100, 100, entry("Other Individuals")},
};

// m: 6th & 7th Hall for 4 hours when moving or 8 hours when stopped
constexpr TableRow kSixthAndSeventhHallRows[] = {
    {1, 10, entry("Traps")},
    // 11-30: nothing
    {31, 31, entry("Natural Hazards")},
    {32, 35, entry("Cave animals")},
    {36, 36, entry("Bats")},
    {37, 37, entry("Large Spiders")},
    {38, 40, entry("Wargs")},
    {41, 75, entry("Normal Patrol #2")},
    {76, 95, entry("Large Patrol #2")},
    {96, 99, entry("Cave Trolls")},
    {100, 100, entry("Other Individuals")},
};

// n: Mines for 4 hours when moving or 8 hours when stopped
constexpr TableRow kMinesRows[] = {
    {1, 5, entry("Traps")},
    {6, 50, entry("Natural Hazards")},
    {51, 55, entry("Cave animals")},
    {56, 65, entry("Bats")},
    {66, 75, entry("Cave Worm")},
    {76, 85, entry("Large Spiders")},
    {86, 86, entry("Ghost")},
    {87, 87, entry("Any, Ghoul")},
    {88, 88, entry("Skeletons")},
    {89, 95, entry("Normal Patrol #2")},
    {96, 98, entry("Cave Trolls")},
    {99, 99, entry("Margurgoth")},
    {100, 100, entry("Other Individuals")},
};

// o: Surrounding Lands Hall for 4 hours when moving or 8 hours when stopped
constexpr TableRow kSurroundingLandsHallRows[] = {
    {1, 1, entry("Traps")},
    {2, 40, entry("Natural Hazards")},
    {41, 50, entry("Cave animals")},
    {51, 55, entry("Bats")},
    {56, 60, entry("Cave Worm")},
    {61, 61, entry("Large Spiders")},
    {62, 62, entry("Ghost")},
    {63, 63, entry("Any, Ghoul")},
    {64, 64, entry("Spectres")},
    {65, 75, entry("Wargs")},
    {76, 85, entry("Normal Patrol #2")},
    {86, 95, entry("Large Patrol #2")},
    {96, 96, entry("Cave Trolls")},
    {97, 100, entry("Other Individuals")},
};

// Rohan!

// a: Entwash Vale for every 2 miles or 2 hours one roll
constexpr TableRow kEntwashValeRows[] = {
    {1, 1, entry("Ruins")},
    {2, 3, entry("Hut/Shieling")},
    {4, 4, entry("House/Farmstead")},
    {5, 8, entry("Trails")},
    {9, 10, entry("Farming Folk")},
    {11, 13, entry("Herders")},
    {14, 16, entry("Country Folk")},
    {17, 17, entry("Hawker/Falconer")},
    {18, 21, entry("Fishermen")},
    {22, 22, entry("Shrimper/Shell Fisher")},
    {23, 23, secondary("Smugglers / Rogues")},
    {24, 24, entry("Hunters")},
    {25, 25, entry("Croppers/Gatherers")},
    {26, 27, entry("Reed/Peat Cutters")},
    {28, 28, entry("Normal Patrol #1")},
    {29, 29, entry("Customs Men")},
    {30, 32, entry("Travellers")},
    {33, 34, entry("Traders")},
    {35, 36, secondary("Wool Carriers / Grain Carriers")},
    {37, 38, secondary("Bees / Dumbledoors / Grey Flyers / Hummerhorns / Neekerbreeker / Morgai Flies / Mosquitos")},
    {39, 40, entry("Wading birds")},
    {41, 45, entry("swimming/fishing birds")},
    {46, 46, secondary("Golden Eagles / Red Eagles / Verrin Eagle / hawk / Screaming Harriers")},
    {47, 47, entry("Bats Pond")},
    {48, 48, secondary("Goose / Gorcrows #2 / Hopta / Jatewoone / Short-Eared Owl")},
    {49, 49, secondary("Mars Adders / Nathrach")},
    {50, 50, secondary("Arnathrach / Nathrach / Mars Adders")},
    {51, 51, secondary("Leeches / Lampreys")},
    {52, 52, entry("Turtles")},
    {53, 54, entry("Amhibians")},
    {55, 55, secondary("Blue Otter / Black Minks")},
    {56, 56, secondary("Black Bears #4 / Dappled Deers / Fen Boars")},
    {57, 57, secondary("Vuk / Merisc Tyke")},
    {58, 58, entry("Eels")},
    {59, 60, secondary("Eels / Pike")},
    {61, 61, secondary("Sturgeon / Wels")},
    {62, 62, entry("Unit")},
    {63, 64, entry("Other Beings")},
    {65, 72, entry("Artificial")},
    {73, 75, entry("Terrain")},
    {76, 100, entry("Natural")},
};

// b: Fens & Bogs for every 2 miles or 4 hours on roll
constexpr TableRow kFensBogsRows[] = {
    {1, 2, entry("Ruins")},
    {3, 3, entry("Hut/Shieling")},
    {4, 4, entry("Trails")},
    {5, 5, entry("Farming Folk")},
    {6, 6, entry("Herders")},
    {7, 7, entry("Country Folk")},
    {8, 8, entry("Fur Trappers")},
    {9, 10, entry("Hawker/Falconer")},
    {11, 12, secondary("Smugglers / Rogues")},
    {13, 16, entry("Hunters")},
    {17, 17, entry("Marshmen")},
    {18, 18, entry("Croppers/Gatherers")},
    {19, 23, entry("Reed/Peat Cutters")},
    {24, 24, entry("Normal Patrol #1")},
    {25, 25, entry("Travellers")},
    {26, 26, entry("Traders")},
    {27, 28, secondary("Bees / Dumbledoors / Grey Flyers / Hummerhorns / Neekerbreeker / Morgai Flies / Mosquitos")},
    {29, 29, entry("Hummerhorns")},
    {30, 33, entry("Wading birds")},
    {34, 35, entry("swimming/fishing birds")},
    {36, 36, secondary("Golden Eagles / Red Eagles / Verrin Eagle / hawk / Screaming Harriers")},
    {37, 37, entry("Bats Pond")},
    {38, 38, secondary("Goose / Gorcrows #2 / Hopta / Jatewoone / Short-Eared Owl")},
    {39, 41, secondary("Mars Adders / Nathrach")},
    {42, 44, secondary("Arnathrach / Nathrach / Mars Adders")},
    {45, 45, entry("Turtles")},
    {46, 49, entry("Amhibians")},
    {50, 52, secondary("Blue Otter / Black Minks")},
    {53, 53, secondary("Black Bears #4 / Dappled Deers / Fen Boars")},
    {54, 55, secondary("Vuk / Merisc Tyke")},
    {56, 56, entry("Unit")},
    {57, 58, entry("Other Beings")},
    {59, 68, entry("Artificial")},
    {69, 73, entry("Terrain")},
    {74, 100, entry("Natural")},
};

// c: The Midden for every 1/2 miles or 1 hour on roll
constexpr TableRow kTheMiddenRows[] = {
    {1, 1, entry("Ruins")},
    {2, 2, entry("Trails")},
    {3, 5, entry("Fur Trappers")},
    {6, 11, entry("Fishermen")},
    {12, 13, entry("Shrimper/Shell Fisher")},
    {14, 16, secondary("Smugglers / Rogues")},
    {17, 21, entry("Hunters")},
    {22, 22, entry("Marshmen")},
    {23, 27, entry("Reed/Peat Cutters")},
    {28, 28, entry("Normal Patrol #1")},
    {29, 29, entry("Travellers")},
    {30, 30, entry("Traders")},
    {31, 34, secondary("Bees / Dumbledoors / Grey Flyers / Hummerhorns / Neekerbreeker / Morgai Flies / Mosquitos")},
    {35, 35, entry("Hummerhorns")},
    {36, 39, entry("Wading birds")},
    {40, 46, entry("swimming/fishing birds")},
    {47, 48, secondary("Golden Eagles / Red Eagles / Verrin Eagle / hawk / Screaming Harriers")},
    {49, 50, entry("Bats Pond")},
    {51, 52, secondary("Goose / Gorcrows #2 / Hopta / Jatewoone / Short-Eared Owl")},
    {53, 54, secondary("Mars Adders / Nathrach")},
    {55, 56, secondary("Arnathrach / Nathrach / Mars Adders")},
    {57, 58, secondary("Leeches / Lampreys")},
    {59, 59, entry("Turtles")},
    {60, 62, entry("Amhibians")},
    {63, 63, entry("Vodyanoi")},
    {64, 65, secondary("Blue Otter / Black Minks")},
    {66, 67, secondary("Black Bears #4 / Dappled Deers / Fen Boars")},
    {68, 69, secondary("Vuk / Merisc Tyke")},
    {70, 72, entry("Eels")},
    {73, 73, entry("Lampreys")},
    {74, 77, secondary("Eels / Pike")},
    {78, 79, secondary("Sturgeon / Wels")},
    {80, 80, entry("Mewlips")},
    {81, 81, entry("Unit")},
    {82, 83, entry("Other Beings")},
    {84, 91, entry("Artificial")},
    {92, 96, entry("Terrain")},
    {97, 100, entry("Natural")},
};

// d: The Slough for every 1/2 miles or 1 hour on roll
constexpr TableRow kTheSloughRows[] = {
    {1, 2, entry("Fur Trappers")},
    {3, 4, secondary("Smugglers / Rogues")},
    {5, 5, entry("Hunters")},
    {6, 7, entry("Marshmen")},
    {8, 12, secondary("Bees / Dumbledoors / Grey Flyers / Hummerhorns / Neekerbreeker / Morgai Flies / Mosquitos")},
    {13, 14, entry("Hummerhorns")},
    {15, 20, entry("Wading birds")},
    {21, 27, entry("swimming/fishing birds")},
    {28, 29, secondary("Golden Eagles / Red Eagles / Verrin Eagle / hawk / Screaming Harriers")},
    {30, 31, entry("Bats Pond")},
    {32, 33, secondary("Goose / Gorcrows #2 / Hopta / Jatewoone / Short-Eared Owl")},
    {34, 36, secondary("Mars Adders / Nathrach")},
    {37, 40, secondary("Arnathrach / Nathrach / Mars Adders")},
    {41, 44, secondary("Leeches / Lampreys")},
    {45, 45, entry("Turtles")},
    {46, 49, entry("Amhibians")},
    {50, 51, entry("Vodyanoi")},
    {52, 53, secondary("Blue Otter / Black Minks")},
    {54, 55, secondary("Black Bears #4 / Dappled Deers / Fen Boars")},
    {56, 56, secondary("Vuk / Merisc Tyke")},
    {57, 59, entry("Eels")},
    {60, 61, entry("Lampreys")},
    {62, 66, secondary("Eels / Pike")},
    {67, 69, secondary("Sturgeon / Wels")},
    {70, 71, secondary("Large Wels")},
    {72, 73, entry("Mewlips")},
    {74, 75, entry("Unit")},
    {76, 77, entry("Other Beings")},
    {78, 87, entry("Artificial")},
    {88, 95, entry("Terrain")},
    {96, 100, entry("Natural")},
};

// e: Lower Delta for every 1 mile or 2 hours on roll
constexpr TableRow kLowerDeltaRows[] = {
    {1, 1, entry("Ruins")},
    {2, 2, entry("Hut/Shieling")},
    {3, 3, entry("Trails")},
    {4, 5, entry("Country Folk")},
    {6, 6, entry("Hawker/Falconer")},
    {7, 7, entry("Fishermen")},
    {8, 8, entry("Shrimper/Shell Fisher")},
    {9, 10, secondary("Smugglers / Rogues")},
    {11, 15, entry("Hunters")},
    {16, 17, entry("Marshmen")},
    {18, 18, entry("Normal Patrol #1")},
    {19, 19, entry("Customs Men")},
    {20, 21, entry("Travellers")},
    {22, 23, entry("Traders")},
    {24, 25, secondary("Wool Carriers / Grain Carriers")},
    {26, 26, secondary("Bees / Dumbledoors / Grey Flyers / Hummerhorns / Neekerbreeker / Morgai Flies / Mosquitos")},
    {27, 28, entry("Wading birds")},
    {29, 29, entry("swimming/fishing birds")},
    {30, 32, secondary("Golden Eagles / Red Eagles / Verrin Eagle / hawk / Screaming Harriers")},
    {33, 33, entry("Bats Pond")},
    {34, 34, secondary("Goose / Gorcrows #2 / Hopta / Jatewoone / Short-Eared Owl")},
    {35, 36, secondary("Mars Adders / Nathrach")},
    {37, 37, secondary("Arnathrach / Nathrach / Mars Adders")},
    {38, 38, secondary("Leeches / Lampreys")},
    {39, 39, entry("Turtles")},
    {40, 40, entry("Amhibians")},
    {41, 43, secondary("Blue Otter / Black Minks")},
    {44, 47, secondary("Black Bears #4 / Dappled Deers / Fen Boars")},
    {48, 50, secondary("Vuk / Merisc Tyke")},
    {51, 51, entry("Eels")},
    {52, 52, entry("Lampreys")},
    {53, 54, secondary("Eels / Pike")},
    {55, 55, secondary("Sturgeon / Wels")},
    {56, 57, entry("Unit")},
    {58, 60, entry("Other Beings")},
    {61, 68, entry("Artificial")},
    {69, 73, entry("Terrain")},
    {74, 100, entry("Natural")},
};

// f: East Emnet for every 5 miles or 4 hours on roll
constexpr TableRow kEastEmnetRows[] = {
    {1, 2, entry("Ruins")},
    {3, 4, entry("Hut/Shieling")},
    {5, 5, entry("House/Farmstead")},
    {6, 7, entry("Trails")},
    {8, 9, entry("Farming Folk")},
    {10, 13, entry("Herders")},
    {14, 16, entry("Country Folk")},
    {17, 17, secondary("Smugglers / Rogues")},
    {18, 20, entry("Hunters")},
    {21, 21, entry("Croppers/Gatherers")},
    {22, 22, entry("Normal Patrol #1")},
    {23, 23, entry("Travellers")},
    {24, 24, entry("Traders")},
    {25, 26, secondary("Wool Carriers / Grain Carriers")},
    {27, 27, secondary("Bees / Dumbledoors / Grey Flyers / Hummerhorns / Neekerbreeker / Morgai Flies / Mosquitos")},
    {28, 29, secondary("Golden Eagles / Red Eagles / Verrin Eagle / hawk / Screaming Harriers")},
    {30, 30, entry("Bats Pond")},
    {31, 31, secondary("Goose / Gorcrows #2 / Hopta / Jatewoone / Short-Eared Owl")},
    {32, 33, secondary("Mars Adders / Nathrach")},
    {34, 34, secondary("Arnathrach / Nathrach / Mars Adders")},
    {35, 36, secondary("Blue Otter / Black Minks")},
    {37, 43, secondary("Black Bears #4 / Dappled Deers / Fen Boars")},
    {44, 46, secondary("Vuk / Merisc Tyke")},
    {47, 49, entry("Unit")},
    {50, 50, entry("Other Beings")},
    {51, 64, entry("Artificial")},
    {65, 70, entry("Terrain")},
    {71, 100, entry("Natural")},
};

}  // namespace

// Designated initialisers must follow the declaration order of the members, so rollSize has to
// come before rows in each of these definitions. A roll of 28 falls in 27 to 30, the one secondary
// row of this table, and needs a second step; 35 gives Travellers directly. Other Beasts, at 45 to
// 89, takes 45 of the 100 results.
constexpr EncounterTable kCoastTable{.rollSize = 100, .rows = kCoastRows};
// The travel distance and time per roll exist only in the comment above the rows; nothing in the
// table carries them, so a change of pace does not touch this data. Two ranges lead to a secondary
// roll here, 21 to 22 and 40 to 41. A roll of 42, just past the second, gives Izhta directly.
constexpr EncounterTable kIsraRuralTable{.rollSize = 100, .rows = kIsraRuralRows};
// Kept apart from the rural table because the same roll means different things: 50 is Latava in
// the countryside but Warriors #4 in the city. This table has no demon rows, and its one Undeads
// result sits at 90. Local People, Warriors #4 and Other Beasts each take 15 results, at 16 to 30,
// 46 to 60 and 75 to 89.
constexpr EncounterTable kIsraCityTable{.rollSize = 100, .rows = kIsraCityRows};
// Juthjuth, at 36 to 45, appears in no other table here. Izhta follows at 46 to 60, which makes it
// a 15 percent result, against the single roll of 42 in the Isra rural table. Together with Desert
// at 26 to 35, these three adjoining rows take 35 of the 100 results.
constexpr EncounterTable kKirmlesraTable{.rollSize = 100, .rows = kKirmlesraRows};
// Caja at 66 to 70 and Hanajaib at 71 to 78 are found in this table alone. Its two secondary rows
// are one roll wide, 28 and 56, so a further roll is needed in 2 percent of cases. Narrow rows
// like these have equal low and high bounds, because both ends are inclusive.
constexpr EncounterTable kChennacatRuralTable{.rollSize = 100, .rows = kChennacatRuralRows};
// Shares its pace with the rural table but not its ranges, so a row cannot be copied across
// without checking its bounds: Ruins is 6 to 10 there and 3 to 10 here. The secondary row is wider
// too, at 46 to 50, giving 5 percent instead of 1 for the same names.
constexpr EncounterTable kChennacatCityTable{.rollSize = 100, .rows = kChennacatCityRows};
// There is no North Haradrim row, so Local People follows Tomb directly at 16. Danak at 31 to 45
// and Warriors #2 at 46 to 60 take 15 results each. The secondary row covers the single roll 22;
// 21 is still Merchants and 23 already Dwarves, which shows how a shift of one changes the
// outcome.
constexpr EncounterTable kTurBeterkaTable{.rollSize = 100, .rows = kTurBeterkaRows};
// Like the table before it, this one has no North Haradrim row. Baboons covers 49 to 65, or 17
// results, where the coast table gives it two. Two secondary rows, 23 to 25 and 47 to 48, add up
// to a 5 percent chance of needing a further roll.
constexpr EncounterTable kSaraBaskTable{.rollSize = 100, .rows = kSaraBaskRows};
// The hall tables, down to the surrounding lands, use entry() targets throughout, so one roll
// settles the result without a secondary step. Traps takes 1 to 30 here. The four rolls from 66 to
// 69 each have their own undead row, and 100 alone gives Other Individuals, so the last row must
// still end at 100.
constexpr EncounterTable kFirstHallTable{.rollSize = 100, .rows = kFirstHallRows};
// No row contains 97: Large Patrol #2 ends at 96 and Cave Trolls starts at 98. The rows therefore
// cover 99 of the 100 results, and the roll size stays at 100 so that the others keep their odds.
// Closing the gap by stretching a neighbour would turn an empty result into an encounter.
constexpr EncounterTable kSecondHallTable{.rollSize = 100, .rows = kSecondHallRows};
// One table serves both halls, so an edit to its rows affects the two together. No row contains
// 70, which lies between Wargs at 69 and Normal Patrol #2 at 71 and stands for no encounter. Code
// that looks up a row for this table has to expect a roll that matches none.
constexpr EncounterTable kThirdAndFifthHallTable{.rollSize = 100, .rows = kThirdAndFifthHallRows};
// This table has no gaps, unlike those on either side of it. Margurgoth covers 91 to 99, nine
// results, while the third and fifth hall table and the mines table give it one each. The two
// patrol rows, 43 to 70 and 71 to 85, together make up 43 percent.
constexpr EncounterTable kFourthHallTable{.rollSize = 100, .rows = kFourthHallRows};
// The widest gap is here: 11 to 30 match no row, so one roll in five brings nothing and the rows
// add up to 80 results. A roll of 10 is still Traps and 31 is Natural Hazards. The patrol rows
// take 55 of the remaining results, at 41 to 75 and 76 to 95.
constexpr EncounterTable kSixthAndSeventhHallTable{.rollSize = 100, .rows = kSixthAndSeventhHallRows};
// Natural Hazards spans 6 to 50, so 45 percent of rolls end there. Large Patrol #2 and Wargs,
// present in the other halls' tables or most of them, have no row, and Cave Trolls follows Normal
// Patrol #2 directly at 96. The last two rows are one roll wide: 99 is Margurgoth, 100 is Other
// Individuals.
constexpr EncounterTable kMinesTable{.rollSize = 100, .rows = kMinesRows};
// Last of the Greater Harad group. Traps shrinks to the single roll 1, and Natural Hazards takes 2
// to 40, which is 39 results. Spectres at 64 is followed at once by Wargs at 65 to 75, as there
// are no wight rows between them. Other Individuals has four results here, 97 to 100.
constexpr EncounterTable kSurroundingLandsHallTable{.rollSize = 100, .rows = kSurroundingLandsHallRows};
// The Rohan tables mix direct and secondary targets far more closely. A roll of 58 gives Eels
// outright, while 59 or 60 leads to the secondary roll "Eels / Pike", which can be a different
// creature. The names at 49 and 50 also overlap but denote two separate secondary rolls, so they
// must not be merged.
constexpr EncounterTable kEntwashValeTable{.rollSize = 100, .rows = kEntwashValeRows};
// Hummerhorns can be reached in two ways: directly on 29, or through the insect secondary roll on
// 27 to 28 that lists it among others. Its overall chance is therefore above the 1 percent of its
// own row. There are no fish rows here, and Natural closes the table with 74 to 100, or 27
// results.
constexpr EncounterTable kFensBogsTable{.rollSize = 100, .rows = kFensBogsRows};
// Natural shrinks to 97 to 100, four results against 27 in the fens and bogs, which leaves room
// for many one- and two-roll rows. Lampreys has its own row at 73 and is also named in the
// secondary roll at 57 to 58, so changing one row alters only part of its total chance.
constexpr EncounterTable kTheMiddenTable{.rollSize = 100, .rows = kTheMiddenRows};
// A secondary target does not need several names: 70 to 71 points to the secondary roll "Large
// Wels", next to "Sturgeon / Wels" at 67 to 69. Swapping it for entry() would bypass the catalogue
// roll of that name. The table has no Ruins, Trails or patrol rows and starts with Fur Trappers at
// 1.
constexpr EncounterTable kTheSloughTable{.rollSize = 100, .rows = kTheSloughRows};
// Insects keep only the secondary row at 26; the direct Hummerhorns row of the previous three
// tables is absent. Eels and Lampreys stay as direct results on 51 and 52, before "Eels / Pike" at
// 53 to 54. Natural again covers 74 to 100, so more than a quarter of rolls end on it.
constexpr EncounterTable kLowerDeltaTable{.rollSize = 100, .rows = kLowerDeltaRows};
// The rows for water birds, leeches, turtles and fish are absent, and the space goes to broader
// results: Artificial has 14, at 51 to 64, and Natural has 30, at 71 to 100. The secondary roll
// for bears, deer and boars covers 37 to 43, or 7 percent, against 1 percent in the Entwash Vale
// table.
constexpr EncounterTable kEastEmnetTable{.rollSize = 100, .rows = kEastEmnetRows};
