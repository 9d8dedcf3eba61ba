/*
 * Defines the encounter tables of the Far Harad and Suza Sumar sub-areas, each as a constant array
 * of rows followed, at the end, by a public table that views it. The row targets are resolved
 * while compiling, through entry() for a single entry and secondary() for a roll shared between
 * several, so a row carries a pointer and no text has to be looked up later. The arrays are
 * private to this file and reached through the tables' spans. Rows are kept in ascending order of
 * rolls, and findRow returns the first row that holds the roll, so both the ranges and their order
 * decide a result.
 */
#include "content/tables/tables.hpp"

#include "content/secondary_rolls/secondary_roll_catalogue.hpp"

namespace {

// Far Harad!

// a: The Katedrala for 1/5 miles or 1 hour one roll
constexpr TableRow kTheKatedralaRows[] = {
    {1, 3, entry("Traps")},
    {4, 5, entry("Lizards")},
    {6, 8, entry("Majmun")},
    {9, 9, entry("Giant Rats")},
    {10, 10, entry("Haradrim #1")},
    {11, 17, entry("Beffraen #2")},
    {18, 18, entry("Variags")},
    {19, 29, entry("North Haradrim")},
    {30, 38, entry("South Haradrim")},
    {39, 67, entry("Warriors #4")},
    {68, 70, secondary("thieves / Brigands")},
    {71, 79, entry("Merchants")},
    {80, 90, entry("Travellers")},
    {91, 100, entry("Other Beings")},
};

// b: The Port for 1/5 miles or 1/2 hours one roll
constexpr TableRow kThePortRows[] = {
    {1, 1, entry("Traps")},
    {2, 2, entry("Natural Hazards")},
    {3, 6, entry("Giant Rats")},
    {7, 12, entry("Haradrim #1")},
    {13, 16, entry("Other")},
    {17, 18, entry("Beffraen #2")},
    {19, 19, entry("Variags")},
    {20, 25, entry("North Haradrim")},
    {26, 31, entry("South Haradrim")},
    {32, 48, entry("Warriors #4")},
    {49, 56, entry("Herders")},
    {57, 61, secondary("thieves / Brigands")},
    {62, 73, entry("Caravan")},
    {74, 88, entry("Merchants")},
    {89, 98, entry("Travellers")},
    {99, 100, entry("Other Beings")},
};

// c: Sevet Kovina for 1/5 miles or 1/2 hours one roll
constexpr TableRow kSevetKovinaRows[] = {
    {1, 2, entry("Traps")},
    {3, 3, entry("Wild Goats")},
    {4, 4, entry("Lizards")},
    {5, 6, entry("Giant Rats")},
    {7, 11, entry("Haradrim #1")},
    {12, 16, entry("Other")},
    {17, 17, entry("Beffraen #2")},
    {18, 18, entry("Variags")},
    {19, 26, entry("North Haradrim")},
    {27, 34, entry("South Haradrim")},
    {35, 51, entry("Warriors #4")},
    {52, 54, entry("Herders")},
    {55, 69, secondary("thieves / Brigands")},
    // 70-78: nothing
    {79, 79, entry("Merchants")},
    {80, 98, entry("Travellers")},
    {99, 100, entry("Other Beings")},
};

// d: Sellers Court for 1/5 miles or 1/2 hours one roll
constexpr TableRow kSellersCourtRows[] = {
    {1, 1, entry("Traps")},
    {2, 2, entry("Wild Goats")},
    {3, 3, entry("Lizards")},
    {4, 4, entry("Majmun")},
    {5, 5, entry("Giant Rats")},
    {6, 6, entry("Vuk")},
    {7, 9, entry("Haradrim #1")},
    {10, 11, entry("Other")},
    {12, 14, entry("Beffraen #2")},
    {15, 15, entry("Variags")},
    {16, 24, entry("North Haradrim")},
    {25, 33, entry("South Haradrim")},
    {34, 43, entry("Warriors #4")},
    {44, 52, entry("Herders")},
    {53, 58, secondary("thieves / Brigands")},
    {59, 64, entry("Caravan")},
    {65, 83, entry("Merchants")},
    {84, 98, entry("Travellers")},
    {99, 100, entry("Other Beings")},
};

// e: Caravan Grounds for 1/2 miles or 1 hour one roll
constexpr TableRow kCaravanGroundsRows[] = {
    {1, 1, entry("Traps")},
    {2, 3, entry("Wild Goats")},
    {4, 4, entry("Wild Horses")},
    {5, 6, entry("Lizards")},
    {7, 9, entry("Giant Rats")},
    {10, 11, entry("Vuk")},
    {12, 14, entry("Haradrim #1")},
    {15, 15, entry("Other")},
    {16, 17, entry("Beffraen #2")},
    {18, 19, entry("Variags")},
    {20, 26, entry("North Haradrim")},
    {27, 33, entry("South Haradrim")},
    {34, 40, entry("Warriors #4")},
    {41, 48, entry("Herders")},
    {49, 56, secondary("thieves / Brigands")},
    {57, 69, entry("Caravan")},
    {70, 82, entry("Merchants")},
    {83, 95, entry("Travellers")},
    {96, 100, entry("Other Beings")},
};

// f: Poor Quarter for 1/5 miles or 1/2 hours one roll
constexpr TableRow kPoorQuarterRows[] = {
    {1, 1, entry("Traps")},
    {2, 2, entry("Natural Hazards")},
    {3, 7, entry("Ruins")},
    {8, 9, entry("Wild Goats")},
    {10, 10, entry("Lizards")},
    {11, 13, entry("Giant Rats")},
    {14, 15, entry("Vuk")},
    {16, 22, entry("Haradrim #1")},
    {23, 23, entry("Other")},
    {24, 24, entry("Variags")},
    {25, 32, entry("North Haradrim")},
    {33, 40, entry("South Haradrim")},
    {41, 48, entry("Warriors #4")},
    {49, 51, entry("Herders")},
    {52, 81, secondary("thieves / Brigands")},
    {82, 89, entry("Merchants")},
    {90, 98, entry("Travellers")},
    {99, 100, entry("Other Beings")},
};

// g: Municipal Quarter for 1/2 miles or 1 hour one roll
constexpr TableRow kMunicipalQuarterRows[] = {
    {1, 1, entry("Traps")},
    {2, 4, entry("Lizards")},
    {5, 5, entry("Giant Rats")},
    {6, 6, entry("Vuk")},
    {7, 7, entry("Haradrim #1")},
    {8, 10, entry("Beffraen #2")},
    {11, 26, entry("North Haradrim")},
    {27, 42, entry("South Haradrim")},
    {43, 58, entry("Warriors #4")},
    {59, 63, secondary("thieves / Brigands")},
    {64, 83, entry("Merchants")},
    {84, 98, entry("Travellers")},
    {99, 100, entry("Other Beings")},
};

// h: The Gaj for 5 miles or 4 hours one roll
constexpr TableRow kTheGajRows[] = {
    {1, 1, entry("Traps")},
    {2, 5, entry("Natural Hazards")},
    {6, 10, entry("Cave, Cavern or Lair")},
    {11, 12, entry("Village")},
    {13, 13, entry("Stronghold")},
    {14, 19, entry("Grave Site or Tomb")},
    {20, 25, entry("Ruins")},
    {26, 28, entry("Wild Goats")},
    {29, 31, entry("hawk")},
    {32, 38, entry("Lisica")},
    {39, 42, entry("Lizards")},
    {43, 46, entry("Majmun")},
    {47, 48, entry("Orao")},
    {49, 52, entry("Giant Rats")},
    {53, 55, entry("Vuk")},
    {56, 57, entry("Haradrim #1")},
    {58, 58, entry("Other")},
    {59, 59, entry("Beffraen #2")},
    {60, 61, entry("North Haradrim")},
    {62, 63, entry("South Haradrim")},
    {64, 66, entry("Warriors #4")},
    {67, 69, entry("Herders")},
    {70, 77, secondary("thieves / Brigands")},
    {78, 81, entry("Caravan")},
    {82, 85, entry("Merchants")},
    {86, 93, entry("Travellers")},
    {94, 94, entry("Lesina")},
    {95, 95, secondary("Prelaz Bic young / Prelaz Bic mature / Prelaz Bic old")},
    {96, 100, entry("Other Beings")},
};

// i: Brij Mijesec for 8 miles or 5 hours one roll
constexpr TableRow kBrijMijesecRows[] = {
    {1, 1, entry("Traps")},
    {2, 5, entry("Natural Hazards")},
    {6, 10, entry("Cave, Cavern or Lair")},
    {11, 16, entry("Village")},
    {17, 20, entry("Stronghold")},
    {21, 21, entry("Grave Site or Tomb")},
    {22, 24, entry("Ruins")},
    {25, 25, entry("Wild Camels")},
    {26, 28, entry("Wild Goats")},
    {29, 30, entry("hawk")},
    {31, 32, entry("Wild Horses")},
    {33, 35, entry("Lizards")},
    {36, 37, entry("Orao")},
    {38, 41, entry("Otravati")},
    {42, 44, entry("Giant Rats")},
    {45, 50, entry("Vuk")},
    {51, 54, entry("Zamka")},
    {55, 57, entry("Haradrim #1")},
    {58, 59, entry("Other")},
    {60, 60, entry("Beffraen #2")},
    {61, 61, entry("Variags")},
    {62, 64, entry("North Haradrim")},
    {65, 66, entry("South Haradrim")},
    {67, 72, entry("Warriors #4")},
    {73, 78, entry("Herders")},
    {79, 81, secondary("thieves / Brigands")},
    {82, 84, entry("Caravan")},
    {85, 86, entry("Merchants")},
    {87, 89, entry("Travellers")},
    {90, 90, entry("Lesina")},
    {91, 94, secondary("Prelaz Bic young / Prelaz Bic mature / Prelaz Bic old")},
    {95, 100, entry("Other Beings")},
};

// k: Dune Sea for 15 miles or 8 hours one roll
constexpr TableRow kDuneSeaRows[] = {
    {1, 1, entry("Traps")},
    {2, 13, entry("Natural Hazards")},
    {14, 18, entry("Cave, Cavern or Lair")},
    {19, 25, entry("Oasis")},
    {26, 28, entry("Grave Site or Tomb")},
    {29, 33, entry("Ruins")},
    {34, 38, entry("Wild Camels")},
    {39, 42, entry("hawk")},
    {43, 46, entry("Lizards")},
    {47, 50, entry("Orao")},
    {51, 53, entry("Giant Rats")},
    {54, 54, entry("Haradrim #1")},
    {55, 55, entry("Other")},
    {56, 56, entry("Beffraen #2")},
    {57, 58, entry("Variags")},
    {59, 59, entry("North Haradrim")},
    {60, 60, entry("South Haradrim")},
    {61, 64, entry("Warriors #4")},
    {65, 65, entry("Herders")},
    {66, 68, secondary("thieves / Brigands")},
    {69, 70, entry("Caravan")},
    {71, 72, entry("Merchants")},
    {73, 73, entry("Travellers")},
    {74, 78, entry("Lesina")},
    {79, 80, secondary("Prelaz Bic young / Prelaz Bic mature / Prelaz Bic old")},
    {81, 87, entry("Sand Devil")},
    {88, 95, secondary("Sand Devil young / Sand Devil mature / Sand Devil old")},
    {96, 100, entry("Other Beings")},
};

// l: Mirror of Fire for 20 miles or 12 hours one roll
constexpr TableRow kMirrorOfFireRows[] = {
    {1, 3, entry("Traps")},
    {4, 25, entry("Natural Hazards")},
    {19, 25, entry("Oasis")},  // inside Natural Hazards, which takes these rolls
    {26, 35, entry("Grave Site or Tomb")},
    {36, 41, entry("Ruins")},
    {42, 42, entry("Wild Camels")},
    {43, 43, entry("hawk")},
    {44, 44, entry("Lizards")},
    {45, 46, entry("Orao")},
    {47, 49, entry("Haradrim #1")},
    {50, 50, entry("Other")},
    {51, 51, entry("Beffraen #2")},
    {52, 52, entry("Variags")},
    {53, 53, entry("North Haradrim")},
    {54, 54, entry("South Haradrim")},
    {55, 68, entry("Warriors #4")},
    {69, 69, secondary("thieves / Brigands")},
    {70, 70, entry("Travellers")},
    {71, 76, entry("Lesina")},
    {77, 79, secondary("Prelaz Bic young / Prelaz Bic mature / Prelaz Bic old")},
    {80, 85, entry("Sand Devil")},
    {86, 89, entry("Other Beings")},
    {90, 89, secondary("Sand Devil young / Sand Devil mature / Sand Devil old")},  // holds no roll
    {90, 94, entry("The Razarac")},
    {95, 100, entry("Other Beings")},
};

// Suza Sumar, rainforest!

// a: Open Forest "day" for 4 miles or 3 hours one roll
constexpr TableRow kOpenForestDayRows[] = {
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
constexpr TableRow kOpenForestNightRows[] = {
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
constexpr TableRow kHonninShrineRows[] = {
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
constexpr TableRow kHonninDwellingRows[] = {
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
constexpr TableRow kPredRows[] = {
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
constexpr TableRow kWaterholeRows[] = {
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
constexpr TableRow kRuinRows[] = {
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

}  // namespace

// The extern declaration in tables.hpp gives this name external linkage; without that include,
// constexpr would keep it local to this file and users elsewhere would fail to link. As an example
// of a lookup, roll 70 falls in {68, 70}, which names "thieves / Brigands", and a second roll of
// 49 then gives thieves while 50 gives Brigands.
constexpr EncounterTable kTheKatedralaTable{.rollSize = 100, .rows = kTheKatedralaRows};
// The five rolls 57 to 61 lead to "thieves / Brigands", which splits them 49 to 51. Over both
// rolls thieves therefore come up 2.45 times in 100 and Brigands 2.55 times, so changing the width
// of this row changes the chance of both.
constexpr EncounterTable kThePortTable{.rollSize = 100, .rows = kThePortRows};
// The secondary roll holds the fifteen rolls 55 to 69 here, which makes 7.35 in 100 for thieves
// and 7.65 for Brigands. Merchants have the single roll 79, against twenty rolls, 64 to 83, in the
// Municipal Quarter.
constexpr EncounterTable kSevetKovinaTable{.rollSize = 100, .rows = kSevetKovinaRows};
// Both ends of a range are inclusive, so a row such as {6, 6} holds exactly one roll: 6 gives Vuk
// and 7 already gives Haradrim #1. Vuk is named here as a plain entry, so the "Vuk / Merisc Tyke"
// secondary roll plays no part.
constexpr EncounterTable kSellersCourtTable{.rollSize = 100, .rows = kSellersCourtRows};
// Caravan, Merchants and Travellers hold thirteen rolls each, from 57 to 95. Moving one boundary
// means moving its neighbour too: if Caravan ended at 70 while Merchants still began there,
// findRow would give roll 70 to Caravan, the earlier row.
constexpr EncounterTable kCaravanGroundsTable{.rollSize = 100, .rows = kCaravanGroundsRows};
// Rolls 52 to 81 go to "thieves / Brigands", the widest share that roll has in this file. Those
// thirty rolls come to 14.7 in 100 for thieves and 15.3 for Brigands once the second roll is made.
constexpr EncounterTable kPoorQuarterTable{.rollSize = 100, .rows = kPoorQuarterRows};
// The last row ends at 100, the same as rollSize, so the highest roll still finds Other Beings. A
// roll of 0 or 101 is held by no row and makes findRow return nullptr, the same answer as for a
// range that shows nothing, so a caller has to keep its roll within 1 to rollSize.
constexpr EncounterTable kMunicipalQuarterTable{.rollSize = 100, .rows = kMunicipalQuarterRows};
// Roll 95 alone leads to the Prelaz Bic secondary roll, which splits three ways: 1 to 33 is young,
// 34 to 66 mature and 67 to 100 old. Each of the three thus comes up about once in 300 rolls on
// this table.
constexpr EncounterTable kTheGajTable{.rollSize = 100, .rows = kTheGajRows};
// Rolls 79 to 81 and 91 to 94 land on rows whose entry pointer is nullptr, because they name a
// secondary roll. Code that takes a row from this table must check for that before reading an
// entry; for roll 92 the entry comes from a second roll, for example 70 for Prelaz Bic old.
constexpr EncounterTable kBrijMijesecTable{.rollSize = 100, .rows = kBrijMijesecRows};
// "Sand Devil" and the three aged Sand Devils are separate entry keys. Roll 87 gives the plain
// Sand Devil at once, while 88 to 95 need a second roll, where 66 gives Sand Devil mature and 67
// gives Sand Devil old.
constexpr EncounterTable kDuneSeaTable{.rollSize = 100, .rows = kDuneSeaRows};
// Other Beings is named by two rows, 86 to 89 and 95 to 100, with The Razarac at 90 to 94 between
// them. Ten rolls in all reach it, and a change to its share has to take both rows into account.
constexpr EncounterTable kMirrorOfFireTable{.rollSize = 100, .rows = kMirrorOfFireRows};
// Rolls 15 to 30 name entries such as "Roll at Waterhole". To findRow these are entries like the
// rest: a roll of 17 returns that row, and nothing in its target points to kWaterholeTable. Going
// on to the other table is left to whoever reads the result.
constexpr EncounterTable kOpenForestDayTable{.rollSize = 100, .rows = kOpenForestDayRows};
// Compared with the day table, Honning Hunters grow from eleven rolls to eighteen (51 to 68) and
// Undeads from two to four (91 to 94). The two arrays are independent, so an edit to a range they
// share, such as Traps at 1 to 3, does not carry over to the other.
constexpr EncounterTable kOpenForestNightTable{.rollSize = 100, .rows = kOpenForestNightRows};
// Each row names an entry directly, so one roll settles the result and no secondary roll follows.
// Honning Shamans hold the widest range, the twenty-one rolls 45 to 65.
constexpr EncounterTable kHonninShrineTable{.rollSize = 100, .rows = kHonninShrineRows};
// There is no Traps row, so Natural Hazards starts at 1; a first row that began higher would leave
// the lowest rolls without a match. Honning Non-Combattants hold thirty rolls, 56 to 85, twice
// their share at the shrine.
constexpr EncounterTable kHonninDwellingTable{.rollSize = 100, .rows = kHonninDwellingRows};
// The four Honning rows fill rolls 31 to 91, with sixteen for Hunters and fifteen for each of the
// others. Roll 46 is thus still Hunters and 47 is Shamans. None of the rows needs a second roll.
constexpr EncounterTable kPredTable{.rollSize = 100, .rows = kPredRows};
// The span takes its length from the array's type, eighteen rows here, so a row can be added or
// removed without a count to update. The ranges around it still have to be moved by hand.
constexpr EncounterTable kWaterholeTable{.rollSize = 100, .rows = kWaterholeRows};
// Roll 92 is the only one that needs a second roll: 33 on it gives Sand Devil young and 34 gives
// Sand Devil mature. Its neighbours, Püshel Nïn up to 91 and Undeads from 93, are plain entries.
constexpr EncounterTable kRuinTable{.rollSize = 100, .rows = kRuinRows};
