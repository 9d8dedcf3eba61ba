#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "content/fixed_list.hpp"

enum class EntryKind : std::uint8_t { Standard, Redirect };

inline constexpr std::size_t kMaxBodyLines = 21;
using BodyLines = FixedList<std::string_view, kMaxBodyLines>;

// One thing that can be met: a title line (category, number appearing, name)
// and body lines, or for a Redirect a single text that points elsewhere.
struct EncounterEntry {
    std::string_view key;
    EntryKind kind = EntryKind::Standard;
    std::string_view categoryText;
    std::uint16_t countMin = 0;  // both 0: no number appearing
    std::uint16_t countMax = 0;
    std::string_view nameText;   // empty: a space and the key without its " #n"
    bool blankAfterTitle = true;
    BodyLines bodyLines;
    std::string_view redirectText;

    [[nodiscard]] constexpr bool showsNumber() const { return countMax != 0; }
};

// The key without the " #n" that sets apart entries sharing a name.
[[nodiscard]] constexpr std::string_view baseName(std::string_view key)
{
    const auto mark = key.rfind(" #");
    return mark == std::string_view::npos ? key : key.substr(0, mark);
}

// Tools for lines that several entries show alike, so that each is written
// once and the entries cannot drift apart.

template <std::size_t N>
using Lines = std::array<std::string_view, N>;

// Runs of lines one after the other, as one body.
template <class... Parts>
consteval BodyLines joined(const Parts&... parts)
{
    BodyLines all;
    (all.append(parts), ...);
    return all;
}

// The body of an entry of an earlier letter group, read while compiling. The
// build fails if the entry is gone or no longer has the lines counted on.
consteval const BodyLines& bodyOf(std::span<const EncounterEntry> group, std::string_view key,
                                  std::size_t lineCount)
{
    for (const EncounterEntry& entry : group) {
        if (entry.key == key) {
            if (entry.bodyLines.size() != lineCount) {
                throw "the shared entry no longer has the expected number of lines";
            }
            return entry.bodyLines;
        }
    }
    throw "the shared entry is missing";
}
