/*
 * Builds a constexpr table of encounter entries, together with the pieces of text and the small
 * helpers its initialisers draw on. An entry's body is either written out in place, put together
 * by joined from fixed-size runs of lines, or taken by bodyOfLToN from an entry of kEntriesLToN.
 * The helpers are consteval, so all of this happens while compiling and a wrong key stops the
 * build rather than showing at run time. Order matters: the L-N table has to be included before
 * the helpers that read it, and the helpers and shared runs have to stand above the table that
 * uses them.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "entries/encounter_entry.hpp"
#include "entries/entries_l_n.hpp"

namespace entries_o_r {

// A run of lines whose length is part of its type, which lets joined add up the lengths of its
// parts without reading them. The number has to be kept in step with the strings by hand. One
// string too many does not compile, but one too few does: the last element is then an empty view,
// and joined would copy it into the body as a blank line. Taking a line out of kPrelazBicNotes
// therefore means changing its 10 to 9 as well.
template <std::size_t N>
using Lines = std::array<std::string_view, N>;

template <std::size_t... I>
consteval BodyLines listed(const Lines<sizeof...(I)>& lines, std::index_sequence<I...>)
{
    // Expands to BodyLines{lines[0], lines[1], ...}, the same kind of braced list that the table's
    // entries write by hand, and keeps the order of the array. The elements are views of string
    // literals, so the text they refer to lives on after the local array that joined passes in is
    // gone.
    return BodyLines{lines[I]...};
}

// The body lines of several runs of lines one after the other, so that a run
// two entries share is written once and cannot drift apart.
template <std::size_t... N>
consteval BodyLines joined(const Lines<N>&... parts)
{
    // Adds up the lengths given by the parts' types. It must be constexpr because it serves as a
    // template argument below, for the size of the work array and for the index sequence. A guard
    // block of 7 with the 2 further lines of Bodyguards gives 9, and 7 lines of a Prelaz Bic with
    // the 10 shared notes give 17. A fold over + has no value for an empty pack, so calling joined
    // with no parts does not compile.
    constexpr std::size_t total = (N + ...);
    // A work array is needed because the parts arrive as separate arrays, while listed hands over
    // every line in one braced list. The elements start as empty views, and each is overwritten
    // once, since total is the sum of the very lengths that append walks through. A blank line in
    // the result can thus only come from a part that held one.
    Lines<total> all{};
    // The next free slot of the work array, shared by all calls of append. It has to live outside
    // the lambda so that each part starts where the one before it ended; counted from 0 inside
    // append, the second part would overwrite the start of the first.
    std::size_t at = 0;
    // The parameter is auto because parts of different lengths have unrelated types, such as
    // Lines<7> and Lines<3>. The capture is by reference because each call must change the one
    // array and the one counter. The comma fold below makes one call for each part, strictly from
    // left to right, so the order of the arguments is the order of the lines in the body: the run
    // with level, size and hits has to be passed before the description.
    const auto append = [&](const auto& part) {
        // Copying a view copies a pointer and a length, not the text, so Bodyguards and Guard
        // group end up referring to the same characters of kOrcGuardBlock. Nothing is skipped on
        // the way: an empty string in a part is carried over like any other line.
        for (const std::string_view line : part) {
            // The slot is used first and the counter raised after. For the Unit entry the 7 lines
            // of kCommonOrcBlock go to slots 0 to 6 and leave the counter at 7; the line about the
            // leader then goes to slot 7 and leaves it at 8, which equals total. An index beyond
            // the array is not allowed in a constant expression, so a miscount here would stop the
            // build.
            all[at++] = line;
        }
    };
    (append(parts), ...);
    // Makes the pack 0 to total - 1 that listed expands, so 0 to 16 for the 17 lines of a Prelaz
    // Bic. This is also where the length drops out of the type: the result is a BodyLines however
    // many lines went in, which is what lets entries with long and short bodies stand side by side
    // in one array.
    return listed(all, std::make_index_sequence<total>{});
}

// The body of an entry of the L-N group, for the two entries here that show
// the same people under another name.
consteval BodyLines bodyOfLToN(std::string_view key)
{
    // Looks through the L-N group alone, from its start, and ends at the first match. The search
    // is linear, but it runs in the compiler and costs the program nothing. It needs kEntriesLToN
    // to be a constant that is already complete here. The table below could not be searched in the
    // same way by its own initialisers, because it is not finished while they run; a body shared
    // within that table goes into a constant above it instead, as kOrcPatrolBody does.
    for (const EncounterEntry& entry : kEntriesLToN) {
        // The whole key has to match exactly, with its case, spaces and plural endings: "NPCs"
        // finds an entry only if one is spelled just so, and "npcs" or "NPC" would count as
        // different keys.
        if (entry.key == key) {
            // Only the body is taken over. Key, category and number range stay those of the entry
            // that calls this: Other Individuals gives "Local Men, " with 1 to 1, and Rivermen
            // gives "Local Men, " with 1 to 4, whatever the entries NPCs and Northmens say. A
            // change to the body of either of those two shows up here as well, so the wording has
            // to suit both names.
            return entry.bodyLines;
        }
    }
    // Reached only when the loop found no match. A call to a consteval function must yield a
    // constant, and an evaluation that throws is not one, so the compiler rejects the call;
    // nothing is thrown at run time and no handler is needed. Renaming or removing NPCs or
    // Northmens in the L-N group therefore breaks the build here until the matching call below is
    // changed too, instead of leaving an entry with no text.
    throw "no L-N entry has this key";
}

// The lair's picked guards: the Guard group and the chieftain's Bodyguards.
inline constexpr Lines<7> kOrcGuardBlock{"Level 7",
                                         "Size is medium,",
                                         "Speed is MD/MD,",
                                         "Hits are 95",
                                         "AT is Ch/13",
                                         "DB is 30",
                                         "Attacks are melee 80pa and missile 90lb"};

// Common orcs of a patrol or a unit on the march.
inline constexpr Lines<7> kCommonOrcBlock{"Level 2",
                                          "Size is medium,",
                                          "Speed is MD/MD,",
                                          "Hits are 35",
                                          "AT is SL/8",
                                          "DB is 20",
                                          "Attacks are melee 45sc and missile 25sb"};

// Normal Patrol #2 and Small Patrol #1 differ only in how many are met.
inline constexpr BodyLines kOrcPatrolBody =
    joined(kCommonOrcBlock, Lines<1>{"Common orcs on watch. Half carry bows; one runs to raise the alarm."});

// Chieftain and officers carry the same kind of gear.
inline constexpr std::string_view kOrcLeaderGear =
    "Better mail and weapons than the rank and file; blades carry level 5 poison.";

// Females and Imps: the lair's young and its females do not fight.
inline constexpr std::string_view kNonCombatant = "Non-combatant.";

// Other Beasts and Other Beings both leave the choice to the referee.
inline constexpr std::string_view kRefereesChoice =
    "The referee's choice: pick whatever fits the land and the party's deeds.";

// The three ages of the Prelaz Bic hunt the same way.
inline constexpr Lines<10> kPrelazBicNotes{
    "A great lizard-like beast of the deep desert with a hide the colour of sand.",
    "It lies buried in the sand with only its eyes and nostrils showing,",
    "often near a well, an oasis or a caravan track, and waits for travellers.",
    "It feels footsteps and hoofbeats through the sand from far away.",
    "When prey comes close it bursts out of the sand and attacks by surprise.",
    "Those who know its ways can spot the low mound and the two small holes it",
    "leaves in the sand; a careful scout notices them with a perception roll.",
    "It is greedy and slow-witted: meat or a pack animal thrown aside draws it",
    "out, and it chases the bait while the party slips past or strikes.",
    "It will not follow prey onto bare rock, and it shuns fire and loud noise.",
};

}  // namespace entries_o_r

// The named initialisers must follow the order in which EncounterEntry declares its members; those
// left out take their defaults. Here countMin and countMax are given together or not at all:
// Chieftan, Rain, Ruins and the redirect have neither, while 3 and 3 for Guard group fixes the
// number. Each string in bodyLines is a line of its own, so longer sentences are broken by hand,
// as in Ruins. The rows are not sorted by key (Giant Rats comes after Rain), so a search must not
// rely on their order. Being inline, the table is one object shared by all files that include it.
inline constexpr EncounterEntry kEntriesOToR[] = {
    {.key = "Oasis",
     .categoryText = "Sites or Things, ",
     .countMin = 1,
     .countMax = 1,
     .bodyLines = {"At last water! In this little oasis are few palm trees and others",
                   "has founded at this drinking point, pay fee ?"}},
    // No table row or secondary roll leads here.
    {.key = "Soldiers #2",
     .categoryText = "Local Men, ",
     .countMin = 1,
     .countMax = 6,
     .bodyLines = {"Level 4", "Hits are 60", "AT is Ch/13", "DB is 25",
                   "Attacks are melee 60bs and missle 40lb",
                   "A leader and his esquire on patrol, led by a character of the referee's choice."}},
    {.key = "Orao",
     .categoryText = "Animals, ",
     .countMin = 1,
     .countMax = 3,
     .bodyLines = {"Level 4", "Size is medium,", "Speed is FA/VF,", "Hits are 45", "AT is No/1", "DB is 50",
                   "Attacks are 50MCl/35SBi/-",
                   "A great desert eagle, brown and gold, with wings up to 8 feet across.",
                   "Circles high over sand and rock by day and stoops on its prey from above.",
                   "Nests on cliff ledges and lone rock spires, far from water and men.",
                   "A pair defends its nest fiercely; there are eggs or chicks in spring.",
                   "Can carry off a kid goat, a small child or a full waterskin."}},
    {.key = "Bodyguards",
     .categoryText = "Orcs, ",
     .countMin = 1,
     .countMax = 4,
     .bodyLines = entries_o_r::joined(
         entries_o_r::kOrcGuardBlock,
         entries_o_r::Lines<2>{"Cut the chieftain's sign into the brow of every foe they fell.",
                               "Picked Uruk-hai, the largest and best armed orcs of the lair."})},
    {.key = "Chieftan",
     .categoryText = "Orcs, ",
     .bodyLines = {"Level 10", "Size is large,", "Speed is MD/MD,", "Hits are 130", "AT is Ch/16", "DB is 40",
                   "Attacks are melee 110sc and missile 80cb", entries_o_r::kOrcLeaderGear,
                   "Never alone: 2-5 Bodyguards stand by him and fight to the death for him."}},
    {.key = "Desert",
     .categoryText = "Orcs, ",
     .countMin = 1,
     .countMax = 4,
     .bodyLines = {"Level 3", "Size is medium,", "Hits are 45", "AT is SL/8", "DB is 35",
                   "Attacks are melee 55sc and missile 35sb",
                   "Warriors with shields (DB includes shield). Elite are level 6, warlord level 9."}},
    {.key = "Females",
     .categoryText = "Orcs, ",
     .countMin = 1,
     .countMax = 9,
     .bodyLines = {"Level 2", "Size is medium,", "Speed is MD/MD,", "Hits are 25", "AT is No/1", "DB is 25",
                   entries_o_r::kNonCombatant}},
    {.key = "Guard group",
     .categoryText = "Orcs, ",
     .countMin = 3,
     .countMax = 3,
     .bodyLines = entries_o_r::joined(
         entries_o_r::kOrcGuardBlock,
         entries_o_r::Lines<1>{"Uruk-Hai orc as Captain, with 3 guards. And Troll chief with 2 trolls"})},
    {.key = "Imps",
     .categoryText = "Orcs, ",
     .countMin = 1,
     .countMax = 9,
     .bodyLines = {"Level 1", "Size is small,", "Speed is MD/FA,", "Hits are 15", "AT is No/1", "DB is 30",
                   entries_o_r::kNonCombatant}},
    {.key = "Large Patrol #2",
     .categoryText = "Orcs, ",
     .countMin = 6,
     .countMax = 11,
     .bodyLines = {"Level 3", "Size is medium,", "Speed is MD/MD,", "Hits are 40", "AT is SL/10", "DB is 25",
                   "Attacks are melee 50sc and missile 30sb",
                   "Bold while they outnumber foes. A 4th level Uruk-hai and a tracker come along."}},
    {.key = "Normal Patrol #2",
     .categoryText = "Orcs, ",
     .countMin = 6,
     .countMax = 9,
     .bodyLines = entries_o_r::kOrcPatrolBody},
    {.key = "Officers",
     .categoryText = "Orcs, ",
     .countMin = 1,
     .countMax = 4,
     .bodyLines = {"Level 5", "Size is medium,", "Speed is MD/MD,", "Hits are 75", "AT is Ch/13", "DB is 30",
                   "Attacks are melee 70sc and missile 50sb", entries_o_r::kOrcLeaderGear,
                   "Uruk-hai of the lair, each in command of a band of common orcs."}},
    {.key = "Patrol",
     .categoryText = "Orcs, ",
     .countMin = 10,
     .countMax = 14,
     .bodyLines = {"Level 1-2", "Size is medium,", "Speed is MD/MD,", "Hits are 25", "AT is SL/10",
                   "DB is 25", "Attacks are melee 40sc and missile 20da",
                   "Patrol includes one 5th level Uruk-Hai orc as leader."}},
    {.key = "Scouts #1",
     .categoryText = "Orcs, ",
     .countMin = 1,
     .countMax = 4,
     .bodyLines = {"Level 3", "Size is medium,", "Speed is MF/FA,", "Hits are 35", "AT is SL/8", "DB is 35",
                   "Attacks are melee 45sc and missile 50sb",
                   "Light-footed trackers; one runs back for help while the rest shadow the party."}},
    {.key = "Small Patrol #1",
     .categoryText = "Orcs, ",
     .countMin = 2,
     .countMax = 5,
     .bodyLines = entries_o_r::kOrcPatrolBody},
    {.key = "Unit",
     .categoryText = "Orcs, ",
     .countMin = 6,
     .countMax = 7,
     .bodyLines = entries_o_r::joined(
         entries_o_r::kCommonOrcBlock,
         entries_o_r::Lines<1>{"Steady while their 4th level leader lives; a standard-bearer comes along."})},
    {.key = "Warband or Caravan",
     .categoryText = "Orcs, ",
     .countMin = 12,
     .countMax = 29,
     .bodyLines = entries_o_r::joined(
         entries_o_r::kCommonOrcBlock,
         entries_o_r::Lines<3>{
             "Morale is high in so big a band; they break only when their leaders fall.",
             "Warband: common orcs led by 2-3 Uruk-hai, out to raid, burn and take slaves.",
             "Caravan: slaves and pack animals with loot or supplies, guarded by the orcs."})},
    {.key = "Warriors #2",
     .categoryText = "Orcs, ",
     .countMin = 1,
     .countMax = 9,
     .bodyLines = {"Level 3", "Size is medium,", "Speed is MD/MD,", "Hits are 45", "AT is SL/10", "DB is 25",
                   "Attacks are melee 55sc and missile 35sb",
                   "Warriors of the lair, roused by the noise. They fight hard inside their halls."}},
    {.key = "Warriors #3",
     .categoryText = "Orcs, ",
     .countMin = 11,
     .countMax = 19,
     .bodyLines = {"Level 4", "Size is medium,", "Speed is MD/MD,", "Hits are 60", "AT is Ch/13", "DB is 30",
                   "Attacks are melee 65sc and missile 45sb",
                   "A full band of the lair's warriors, sent out once the alarm is given."}},
    {.key = "Other animals",
     .categoryText = "Animals, ",
     .countMin = 1,
     .countMax = 20,
     .bodyLines = {"Level 1-8", "Size is small-large,", "Speed is MD/F - F/VF,", "Hits are 20-150",
                   "AT is No/1 - HL/4", "DB is 25-60", "Attacks are 45LCl/56MBi/-",
                   "Allkind a animals, fox, rabbit, pig, fishes etc."}},
    {.key = "Other Beasts",
     .categoryText = "Animals, ",
     .countMin = 1,
     .countMax = 4,
     .bodyLines = {entries_o_r::kRefereesChoice,
                   "Beasts keep to their own ground: look to the nearest water, cover or cave",
                   "for the kind that lives there, and let its tracks warn the party first."}},
    {.key = "Other Beings",
     .categoryText = "Non-Mannish Races, ",
     .countMin = 1,
     .countMax = 4,
     .bodyLines = {entries_o_r::kRefereesChoice,
                   "For example trolls, ghouls, a wight, a lone dwarf or a wandering elf."}},
    // NPCs met as single folk: the same lines as the NPCs entry.
    {.key = "Other Individuals",
     .categoryText = "Local Men, ",
     .countMin = 1,
     .countMax = 1,
     .bodyLines = entries_o_r::bodyOfLToN("NPCs")},
    {.key = "Otravati",
     .categoryText = "Animals, ",
     .countMin = 1,
     .countMax = 1,
     .bodyLines = {"Level 2", "Size is tiny,", "Speed is FA/VF,", "Hits are 10", "AT is No/1", "DB is 50",
                   "Attacks are 30TBi/poison/-",
                   "A small sand-coloured snake, barely a foot long, hard to see until it strikes.",
                   "Its bite carries a level 10 poison: a victim who fails to resist dies in",
                   "1-10 rounds; one who resists is still unable to act for 1-10 hours.",
                   "Hides under stones, and in packs or bedrolls left on the ground at night."}},
    {.key = "Short-Eared Owl",
     .categoryText = "Flying Creatures, ",
     .countMin = 1,
     .countMax = 29,
     .bodyLines = {"Level 1", "Size is small,", "Speed is MF/FA,", "Hits are 10", "AT is No/1", "DB is 40",
                   "Attacks are 15SCl/10TBi/-",
                   "A small brown owl with short ear tufts that hunts by day over open grass.",
                   "Flies low and silent, and nests on the ground among heather and reeds.",
                   "Speaks the common tongue in a soft hooting voice and loves to gossip.",
                   "Trades news of who crossed its land for food; it rarely tells a lie."}},
    {.key = "Iu Tori Parrot",
     .categoryText = "Animals, ",
     .countMin = 1,
     .countMax = 1,
     .bodyLines = {"Level ?", "Size is small,", "Speed is FA/FA,", "Hits are ?", "AT is No/?", "DB is ?",
                   "Attacks are -/-/-", "????Tell me!"}},
    {.key = "Petla",
     .categoryText = "Animals, ",
     .countMin = 1,
     .countMax = 1,
     .bodyLines = {"Level 6", "Size is large,", "Speed is SL/MF,", "Hits are 120", "AT is SL/4", "DB is 20",
                   "Attacks are 60LGr/40MBi/-",
                   "A great constrictor snake, up to 30 feet long and as thick as a man's thigh.",
                   "Lies still in trees over paths or in the shallows of rivers and pools.",
                   "It seizes prey with a bite or drops onto it, then throws its coils round it.",
                   "A victim held in its coils takes a 70LCr attack each round and cannot act",
                   "except to try to break free (a hard strength roll each round).",
                   "A victim who fails to break free 3 rounds in a row is crushed unconscious.",
                   "Others can free him only by killing the snake or cutting through its coils.",
                   "After a meal it lies sluggish for days and seldom attacks again."}},
    {.key = "Petty Dwarves",
     .categoryText = "Non-Mannish Races, ",
     .countMin = 1,
     .countMax = 3,
     .bodyLines = {"Small, stooped dwarves, shorter and slighter than their kin.",
                   "Long untrimmed beards, dark hooded eyes, drab brown and grey clothes.",
                   "Skilled diggers and miners; they know every tunnel and hole of their land.",
                   "Masters of hiding: hard to spot among rocks or trees, and they move silently.",
                   "Fair smiths and stoneworkers, though their work is rougher than other dwarves'.",
                   "Fight with short bows, daggers and mattocks, best from ambush.",
                   "Some know a little magic to hide themselves or to confuse pursuers.",
                   "Sharp in trade and bargaining, and they never forget a wrong."}},
    {.key = "Pike",
     .categoryText = "Animals, ",
     .countMin = 1,
     .countMax = 1,
     .bodyLines = {"Level 3", "Size is medium,", "Speed is FA/VF,", "Hits are 40", "AT is No/3", "DB is 30",
                   "Attacks are 50MBi/-/-",
                   "A great freshwater pike, 4 to 6 feet long, green and mottled like weed.",
                   "Waits still among reeds and weed beds, then strikes in a single rush.",
                   "Takes fish, ducks and anything small that swims or wades in the shallows.",
                   "Goes for a wader or swimmer only when it is hungry or its lair is near.",
                   "Its teeth point backwards: once a bite hits, the pike holds on.",
                   "While it holds on, the victim takes a 30MBi attack each round without a roll",
                   "and the pike tries to drag him under; a victim held under may drown.",
                   "It lets go only when killed or stunned, or when the victim is out of the water.",
                   "Tearing free costs the victim a further 2-10 hits."}},
    {.key = "Ponies",
     .categoryText = "Animals, ",
     .countMin = 1,
     .countMax = 9,
     .bodyLines = {"Level 1", "Size is medium,", "Speed is MD/FA,", "Hits are 70", "AT is No/3", "DB is 20",
                   "Attacks are 20MBa/10MBi/-",
                   "Shaggy wild ponies; shy, but they can be caught and tamed with patience."}},
    {.key = "Prelaz Bic mature",
     .categoryText = "Creatures, ",
     .countMin = 1,
     .countMax = 1,
     .bodyLines = entries_o_r::joined(
         entries_o_r::Lines<7>{"Level 7", "Size is large,", "Speed is FA/FA,", "Hits are 135", "AT is Rl/12",
                               "DB is 20", "Attacks are 110LBi/70LCl/70LCL"},
         entries_o_r::kPrelazBicNotes)},
    {.key = "Prelaz Bic old",
     .categoryText = "Creatures, ",
     .countMin = 1,
     .countMax = 1,
     .bodyLines = entries_o_r::joined(
         entries_o_r::Lines<7>{"Level 18", "Size is large,", "Speed is FA/MF,", "Hits are 160", "AT is Ch/16",
                               "DB is 15", "Attacks are 120LBi/90LCl/90LCL"},
         entries_o_r::kPrelazBicNotes)},
    {.key = "Prelaz Bic young",
     .categoryText = "Creatures, ",
     .countMin = 1,
     .countMax = 1,
     .bodyLines = entries_o_r::joined(
         entries_o_r::Lines<7>{"Level 3", "Size is large,", "Speed is VF/FA,", "Hits are 110", "AT is Rl/12",
                               "DB is 30", "Attacks are 100LBi/50LCl/50LCL"},
         entries_o_r::kPrelazBicNotes)},
    {.key = "Püshel Nïn",
     .categoryText = "Creatures, ",
     .countMin = 1,
     .countMax = 1,
     .bodyLines = {"Level 8", "Size is medium,", "Speed is SL/MD,", "Hits are 100", "AT is PL/19", "DB is 10",
                   "Attacks are 70MBa/70MBa/-",
                   "Warriors of living stone that guard old places of the desert.",
                   "Linked by one will: where one stands, 1-4 more wake in the stone around it.",
                   "They fight as one, all striking the same foe, and never flee or tire.",
                   "They feel no pain: stun and bleeding results have no effect on them.",
                   "Edged weapons are blunted on their stone: every hit dulls the blade by -5.",
                   "Maces, hammers and picks are not blunted and get +10 on criticals.",
                   "Spells that shape or break stone do double damage to them.",
                   "Each falls when its hits are gone and crumbles into a heap of rubble.",
                   "When the first of them falls, the link breaks and the rest fight at -20.",
                   "Rubble left lying draws together again, and they rise at the next dawn."}},
    {.key = "Rain",
     .categoryText = "Hazards, ",
     .nameText = "Rain",
     .bodyLines = {"Heavy rain: -10 to seeing and hearing, tracks wash away and fords rise."}},
    {.key = "Giant Rats",
     .categoryText = "Animals, ",
     .countMin = 1,
     .countMax = 19,
     .bodyLines = {"Level 1", "Size is small,", "Speed is MD/FA,", "Hits are 15", "AT is No/1", "DB is 30",
                   "Attacks are 30SBi/-/-",
                   "Bites may carry disease; they swarm the weakest and flee from fire."}},
    {.key = "Ravens",
     .categoryText = "Animals, ",
     .countMin = 1,
     .countMax = 4,
     .bodyLines = {"Level 1", "Size is small,", "Speed is MF/FA,", "Hits are 15", "AT is No/1", "DB is 50",
                   "Attacks are 15SPi/10SCl/-",
                   "Clever and watchful; some speak and carry news to those who feed them."}},
    {.key = "Reed/Peat Cutters",
     .categoryText = "People, ",
     .countMin = 1,
     .countMax = 5,
     .bodyLines = {"Marsh folk cutting reeds or peat; wary of strangers, but they know the paths."}},
    {.key = "Rewk",
     .categoryText = "Herbs, ",
     .countMin = 1,
     .countMax = 4,
     .bodyLines = {"A bitter root; boiled and drunk it heals 1-10 hits and breaks a fever.",
                   "Costs 15 sp a dose. Herb code is c-F-4."}},
    // River folk of the north: the same lines as the Northmens entry.
    {.key = "Rivermen",
     .categoryText = "Local Men, ",
     .countMin = 1,
     .countMax = 4,
     .bodyLines = entries_o_r::bodyOfLToN("Northmens")},
    {.key = "Rose Trees",
     .categoryText = "Hazards, ",
     .countMin = 1,
     .countMax = 4,
     .bodyLines = {"A thorny tree with red flowers; its long spines carry a level 3 poison.",
                   "Herb code is r-H-3."}},
    {.key = "Roll at Suza Sumar Ruin",
     .kind = EntryKind::Redirect,
     .redirectText = "You see soon Ruin so roll once at Suza Sumar->Ruin chart!"},
    {.key = "Ruins",
     .categoryText = "Sites or Things, ",
     .bodyLines = {"Ruins ahead: old walls and fallen stones from ages past, or the fresh ashes",
                   "of a farm or fort burned in recent raids.",
                   "Old ruins may hide a cellar, a tomb or a lair; fresh ones may hold survivors.",
                   "Sometimes guarded: roll again for who or what keeps watch over the place."}},
    {.key = "Rogues",
     .categoryText = "People, ",
     .countMin = 1,
     .countMax = 4,
     .bodyLines = {"Level 2", "Hits are 38", "AT No/1", "DB is 10",
                   "Attacks are melee 40sc and missile 30sb.", "Movement 10",
                   "Beginners pick pockets and so on. Rural and Urban people"}},
};
