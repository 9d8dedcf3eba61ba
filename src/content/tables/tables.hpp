/*
 * Declares the encounter tables so that other files can use them without seeing their rows. Each
 * table is an object defined in a source file that includes this header, and a user normally
 * passes its rows and a roll to findRow. The extern matters on both sides: a const object at
 * namespace scope is otherwise private to its file, and the declaration seen first is what gives
 * the definition a name the linker can share. Since only declarations are visible here, a file
 * that merely includes this header cannot read a table's contents in a constant expression.
 */
#pragma once

#include "content/tables/encounter_table.hpp"

// The encounter table of every sub-area, by region.

// Eryn Vorn, Black Wood and Rast Vorn!
extern const EncounterTable kDarkWoodsTable;
extern const EncounterTable kDarkWoodPathsTable;
extern const EncounterTable kDarkWoodClearingsTable;
extern const EncounterTable kBorLeathTable;
extern const EncounterTable kErynVornTable;
// A different object from kDarkWoodPathsTable above. Both have the same type, so using one in
// place of the other compiles without complaint.
extern const EncounterTable kPathsTable;
extern const EncounterTable kNansretTable;
extern const EncounterTable kHauntedFensTable;
extern const EncounterTable kBarEnIbunTable;

// Fangorn!
extern const EncounterTable kTheMistyMountainsTable;
extern const EncounterTable kFangornForestTable;
extern const EncounterTable kNorthernPlainsTable;
extern const EncounterTable kTheDownsWoldTable;
extern const EncounterTable kSouthernPlainsTable;

// Mirkwood!
extern const EncounterTable kEastWestTrailTable;
extern const EncounterTable kAroundDolGuldurTable;
extern const EncounterTable kSkaurilsMarchTable;

// White Mountains!
extern const EncounterTable kTorechUngolTable;
extern const EncounterTable kOrcLairsTable;
extern const EncounterTable kTheTowerTable;
extern const EncounterTable kSarnErechTownTable;
extern const EncounterTable kMorthondVillagesTownTable;
extern const EncounterTable kEasternMorthhondRuralTable;
extern const EncounterTable kTarlangsNeckPassTable;
extern const EncounterTable kTarlangWhiteMountainsTable;
extern const EncounterTable kFoothillsRuralTable;
extern const EncounterTable kPathsOfTheDeadUndergroundsTable;
extern const EncounterTable kDunharrowValeAndRuinsTable;

// Dunfearan and Dunland!
extern const EncounterTable kGwaithloPlainTable;
extern const EncounterTable kDunnishHighlandsTable;
// Not the same table as kTheMistyMountainsTable in the Fangorn group: the names differ only by
// "The", and the compiler cannot tell a mix-up from a correct use.
extern const EncounterTable kMistyMountainsTable;

// Southern Anduin!
extern const EncounterTable kTownOfBarEnTinnenTable;
extern const EncounterTable kRuralBarEnTinnenTable;

// Far Harad!
extern const EncounterTable kTheKatedralaTable;
extern const EncounterTable kThePortTable;
extern const EncounterTable kSevetKovinaTable;
extern const EncounterTable kSellersCourtTable;
extern const EncounterTable kCaravanGroundsTable;
extern const EncounterTable kPoorQuarterTable;
extern const EncounterTable kMunicipalQuarterTable;
extern const EncounterTable kTheGajTable;
extern const EncounterTable kBrijMijesecTable;
extern const EncounterTable kDuneSeaTable;
extern const EncounterTable kMirrorOfFireTable;

// Suza Sumar, rainforest!
extern const EncounterTable kOpenForestDayTable;
// Shares its rows for rolls 1 to 30 with kOpenForestDayTable and differs from roll 31 on, where
// the day table has Gnats and this one has Great Woodhawk.
extern const EncounterTable kOpenForestNightTable;
extern const EncounterTable kHonninShrineTable;
extern const EncounterTable kHonninDwellingTable;
extern const EncounterTable kPredTable;
extern const EncounterTable kWaterholeTable;
extern const EncounterTable kRuinTable;

// Greater Harad!
extern const EncounterTable kCoastTable;
extern const EncounterTable kIsraRuralTable;
extern const EncounterTable kIsraCityTable;
extern const EncounterTable kKirmlesraTable;
extern const EncounterTable kChennacatRuralTable;
extern const EncounterTable kChennacatCityTable;
extern const EncounterTable kTurBeterkaTable;
extern const EncounterTable kSaraBaskTable;
extern const EncounterTable kFirstHallTable;
extern const EncounterTable kSecondHallTable;
extern const EncounterTable kThirdAndFifthHallTable;
extern const EncounterTable kFourthHallTable;
extern const EncounterTable kSixthAndSeventhHallTable;
extern const EncounterTable kMinesTable;
extern const EncounterTable kSurroundingLandsHallTable;

// Rohan!
extern const EncounterTable kEntwashValeTable;
extern const EncounterTable kFensBogsTable;
extern const EncounterTable kTheMiddenTable;
extern const EncounterTable kTheSloughTable;
extern const EncounterTable kLowerDeltaTable;
extern const EncounterTable kEastEmnetTable;
