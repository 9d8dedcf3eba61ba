#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "content/entries/encounter_entry.hpp"
#include "content/entries/entries_a_d.hpp"
#include "content/entries/entries_e_k.hpp"
#include "content/entries/entries_l_n.hpp"
#include "content/entries/entries_o_r.hpp"
#include "content/entries/entries_s_z.hpp"

// The whole catalogue, letter group by letter group, in catalogue order.
inline constexpr std::array<std::span<const EncounterEntry>, 5> kEntryCatalogue{
    kEntriesAToD, kEntriesEToK, kEntriesLToN, kEntriesOToR, kEntriesSToZ};

// The number of entries in the catalogue.
[[nodiscard]] constexpr std::size_t entryCount()
{
    std::size_t count = 0;
    for (const auto group : kEntryCatalogue) {
        count += group.size();
    }
    return count;
}

// The entry of a key, resolved while compiling: an unknown key does not build.
consteval const EncounterEntry& entryByKey(std::string_view key)
{
    for (const auto group : kEntryCatalogue) {
        for (const EncounterEntry& entry : group) {
            if (entry.key == key) {
                return entry;
            }
        }
    }
    throw "no entry has this key";
}

// The entry of a key at run time, or nullptr.
[[nodiscard]] const EncounterEntry* findEntry(std::string_view key);
