#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "content/catalogue/catalogue.hpp"
#include "content/tables/encounter_table.hpp"
#include "text/utf8.hpp"

// The one checker of content: every rule the built-in content and a
// referee's files must keep. The compiler runs it on the built-in content
// (content_check.cpp) and the loader on what files make of the catalogue, so
// the two cannot drift apart. It reports each fault to a sink and goes on.

// Whether a character may stand in content's text: printable ASCII and the
// letters and signs of Latin-1, one cell wide on every console the program
// runs on.
[[nodiscard]] constexpr bool isContentCharacter(char32_t ch)
{
    return (ch >= 0x20U && ch < 0x7FU) || (ch >= 0xA0U && ch <= 0xFFU);
}

enum class ContentFault : std::uint8_t {
    EntryKeyEmpty,
    EntryKeyTwice,
    EntryNumberRange,  // min 0 without max 0, min above max, or above 999
    EntryTitleTooWide,
    EntryLineTooWide,
    EntryTooManyLines,
    RollNameEmpty,
    RollNameTwice,
    RollDie,          // a die other than 100, or 0 with more than one row
    RollRowNotEntry,  // a secondary roll's row names nothing or another roll
    RollRowMarked,
    RollRows,         // its rows do not cover 1 to 100 exactly (tableFault says how)
    TableDie,         // a table's roll outside 1 to 100
    TableRows,        // tableFault says how
    RowEntryUnknown,  // a row names an entry the catalogue does not hold
    RowRollUnknown,
    TooManyRegions,
    RegionKeyOutOfOrder,
    RegionLabelTooWide,
    RegionTitleTooWide,
    MenuTooLong,
    MenuKeyUnfit,  // not a printable ASCII character, or 0 (the exit key)
    MenuKeyTwice,
    MenuLineTooWide,
    LinkOpensNoRegion,  // or the region it is on
    ChanceOutOfRange,
    BannerTooWide,
    TextCharacter,  // text holds a character no screen shows (text and at say which)
};

struct ContentFaultAt {
    ContentFault fault{};
    // What is at fault: an EncounterEntry, SecondaryRoll, TableRow, MenuLine
    // or Region of the catalogue.
    const void* where = nullptr;
    std::size_t index = 0;  // the body line, row or menu line at fault
    TableFault tableFault = TableFault::None;
    std::string_view text{};  // TextCharacter: the text, and the byte offset of the character
    std::size_t at = 0;
};

// The screens' room: 80 columns, and 24 rows that a window of 80 x 24 shows.
inline constexpr std::size_t kContentColumns = 80;
inline constexpr std::size_t kContentRows = 24;
// Rows above a region menu's lines: the command bar, the title, a blank row;
// the main menu has as many above its regions. A menu choice is "k » label".
inline constexpr std::size_t kRowsAboveMenu = 3;
inline constexpr std::size_t kMostRegions = kContentRows - kRowsAboveMenu;
inline constexpr std::size_t kMostMenuLines = kContentRows - kRowsAboveMenu;
inline constexpr std::size_t kChoiceMarkCells = 4;
// What follows a region's title on its menu's first line.
inline constexpr std::string_view kRegionTitleTail = " Choose area more closely, please:";
// Rows above an entry's title on the encounter screen: the bar and a blank.
inline constexpr std::size_t kRowsAboveEntry = 2;
inline constexpr std::size_t kScreenRowsForEntry = 25;
inline constexpr std::uint16_t kMostAppearing = 999;

namespace content_check {

// In UTF-8 the characters content may hold are a byte of printable ASCII,
// or C2 A0 to C2 BF, or C3 80 to C3 BF; this is read byte by byte, as the
// compiler reads all of the built-in content's text with it.
template <class Sink>
constexpr void checkText(std::string_view text, const void* where, Sink&& sink)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20U && byte < 0x7FU) {
            ++i;
            continue;
        }
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0U;
        if ((byte == 0xC2U && next >= 0xA0U && next <= 0xBFU) ||
            (byte == 0xC3U && next >= 0x80U && next <= 0xBFU)) {
            i += 2;
            continue;
        }
        sink(ContentFaultAt{.fault = ContentFault::TextCharacter, .where = where, .text = text, .at = i});
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0U) == 0x80U) {
            ++i;  // the rest of the same character
        }
    }
}

constexpr std::size_t digitCount(unsigned value)
{
    std::size_t digits = 1;
    for (; value >= 10; value /= 10) {
        ++digits;
    }
    return digits;
}

template <class Sink>
constexpr void checkEntry(const EncounterEntry& entry, Sink&& sink)
{
    const auto fault = [&](ContentFault kind, std::size_t index = 0) {
        sink(ContentFaultAt{.fault = kind, .where = &entry, .index = index});
    };
    if (entry.key.empty()) {
        fault(ContentFault::EntryKeyEmpty);
    }
    const bool countIsSane = entry.countMin == 0
                                 ? entry.countMax == 0
                                 : entry.countMin <= entry.countMax && entry.countMax <= kMostAppearing;
    if (!countIsSane) {
        fault(ContentFault::EntryNumberRange);
    }
    if (entry.kind == EntryKind::Redirect) {
        if (cellCount(entry.redirectText) > kContentColumns) {
            fault(ContentFault::EntryTitleTooWide);
        }
    } else {
        const std::size_t name =
            entry.nameText.empty() ? 1 + cellCount(baseName(entry.key)) : cellCount(entry.nameText);
        const std::size_t number = entry.showsNumber() ? digitCount(entry.countMax) : 0;
        if (cellCount(entry.categoryText) + number + name > kContentColumns) {
            fault(ContentFault::EntryTitleTooWide);
        }
    }
    // The last body line may stand on the screen's last row, as the longest
    // built-in entry's does (the screen then scrolls its bar out of sight).
    const std::size_t above = kRowsAboveEntry + 1 + (entry.blankAfterTitle ? 1 : 0);
    if (above + entry.bodyLines.size() > kScreenRowsForEntry) {
        fault(ContentFault::EntryTooManyLines);
    }
    for (std::size_t i = 0; i < entry.bodyLines.size(); ++i) {
        if (cellCount(entry.bodyLines[i]) > kContentColumns) {
            fault(ContentFault::EntryLineTooWide, i);
        }
        checkText(entry.bodyLines[i], &entry, sink);
    }
    for (const std::string_view text : {entry.key, entry.categoryText, entry.nameText, entry.redirectText}) {
        checkText(text, &entry, sink);
    }
}

// An entry's key, with where it stands among the entries.
struct KeyedEntry {
    std::string_view key;
    std::size_t order = 0;
    const EncounterEntry* entry = nullptr;
};

// An entry's key is given once: the keys are put in room (one place for each
// entry), sorted (with where each stands) and each compared with the next.
// The room comes from the caller: an array while compiling (a vector cannot
// be made there by every standard library the program is built with), a
// vector at load time.
template <class Sink>
constexpr void checkEntryKeysIn(const CatalogueView& catalogue, std::span<KeyedEntry> room, Sink&& sink)
{
    std::size_t count = 0;
    for (const auto group : catalogue.entryGroups) {
        for (const EncounterEntry& entry : group) {
            room[count] = {.key = entry.key, .order = count, .entry = &entry};
            ++count;
        }
    }
    const std::span<KeyedEntry> keys = room.first(count);
    std::sort(keys.begin(), keys.end(), [](const KeyedEntry& a, const KeyedEntry& b) {
        return a.key < b.key || (a.key == b.key && a.order < b.order);
    });
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].key == keys[i - 1].key) {
            sink(ContentFaultAt{.fault = ContentFault::EntryKeyTwice, .where = keys[i].entry});
        }
    }
}

// At load time, in a vector.
template <class Sink>
void checkEntryKeys(const CatalogueView& catalogue, Sink&& sink)
{
    std::vector<KeyedEntry> room(catalogue.entryCount());
    checkEntryKeysIn(catalogue, room, sink);
}

template <class Sink>
constexpr void checkEntries(const CatalogueView& catalogue, Sink&& sink)
{
    for (const auto group : catalogue.entryGroups) {
        for (const EncounterEntry& entry : group) {
            checkEntry(entry, sink);
        }
    }
    checkEntryKeys(catalogue, sink);
}

// Whether a row's entry is one of the catalogue's. While compiling, the
// pointer is known to lead to an entry (a row names one only through a
// lookup that does not build without it), and a comparison with nullptr is
// not used there (GCC cannot decide it under -fsanitize=null).
constexpr bool holdsEntry(const CatalogueView& catalogue, const EncounterEntry* entry)
{
    if (!std::is_constant_evaluated() && entry == nullptr) {
        return false;
    }
    return catalogue.holdsEntry(entry->key);
}

template <class Sink>
constexpr void checkSecondaryRolls(const CatalogueView& catalogue, Sink&& sink)
{
    const auto rolls = catalogue.secondaryRolls;
    for (std::size_t r = 0; r < rolls.size(); ++r) {
        const SecondaryRoll& roll = rolls[r];
        const auto fault = [&](ContentFault kind, std::size_t index = 0, TableFault how = TableFault::None) {
            sink(ContentFaultAt{.fault = kind, .where = &roll, .index = index, .tableFault = how});
        };
        if (roll.name().empty()) {
            fault(ContentFault::RollNameEmpty);
        }
        checkText(roll.name(), &roll, sink);
        for (std::size_t s = 0; s < r; ++s) {
            if (rolls[s].name() == roll.name()) {
                fault(ContentFault::RollNameTwice);
            }
        }
        if (roll.rollSize != 100 && !(roll.rollSize == 0 && roll.rows.size() == 1)) {
            fault(ContentFault::RollDie);
        }
        for (std::size_t i = 0; i < roll.rows.size(); ++i) {
            const RowTarget& target = roll.rows[i].target;
            bool namesRoll = false;
            if (!std::is_constant_evaluated()) {
                namesRoll = target.secondaryRoll != nullptr;
            }
            if (namesRoll || !holdsEntry(catalogue, target.entry)) {
                fault(ContentFault::RollRowNotEntry, i);
            }
            if (roll.rows[i].mark != RowMark::None) {
                fault(ContentFault::RollRowMarked, i);
            }
        }
        const TableFaultAt how = findTableFaultAt({roll.rows.begin(), roll.rows.size()}, 100);
        if (how.fault != TableFault::None) {
            fault(ContentFault::RollRows, how.row, how.fault);
        }
    }
}

template <class Sink>
constexpr void checkSubArea(const CatalogueView& catalogue, const MenuLine& line, Sink&& sink)
{
    const SubArea& area = line.subArea;
    const auto fault = [&](ContentFault kind, std::size_t index = 0, TableFault how = TableFault::None) {
        sink(ContentFaultAt{.fault = kind, .where = &line, .index = index, .tableFault = how});
    };
    if (area.encounterChance < 0 || area.encounterChance > 100) {
        fault(ContentFault::ChanceOutOfRange);
    }
    if (cellCount(area.banner) > kContentColumns) {
        fault(ContentFault::BannerTooWide);
    }
    checkText(area.banner, &line, sink);
    const EncounterTable& table = area.table;
    if (table.rollSize < 1 || table.rollSize > 100) {
        fault(ContentFault::TableDie);
        return;
    }
    const TableFaultAt how = findTableFaultAt(table.rows, table.rollSize);
    if (how.fault != TableFault::None) {
        fault(ContentFault::TableRows, how.row, how.fault);
    }
    for (const TableRow& row : table.rows) {
        const RowTarget& target = row.target;
        if (std::is_constant_evaluated()) {
            continue;  // the compile-time lookups have found every name
        }
        if (target.entry != nullptr && !catalogue.holdsEntry(target.entry->key)) {
            sink(ContentFaultAt{.fault = ContentFault::RowEntryUnknown, .where = &row});
        }
        if (target.secondaryRoll != nullptr && !catalogue.holdsSecondaryRoll(target.secondaryRoll->name())) {
            sink(ContentFaultAt{.fault = ContentFault::RowRollUnknown, .where = &row});
        }
    }
}

template <class Sink>
constexpr void checkRegion(const CatalogueView& catalogue, std::size_t index, Sink&& sink)
{
    const Region& region = catalogue.regions[index];
    const auto fault = [&](ContentFault kind, std::size_t at = 0) {
        sink(ContentFaultAt{.fault = kind, .where = &region, .index = at});
    };
    if (region.key != static_cast<char>('a' + index)) {
        fault(ContentFault::RegionKeyOutOfOrder);
    }
    if (kChoiceMarkCells + cellCount(region.mainMenuLabel) > kContentColumns) {
        fault(ContentFault::RegionLabelTooWide);
    }
    if (cellCount(region.title) + kRegionTitleTail.size() > kContentColumns) {
        fault(ContentFault::RegionTitleTooWide);
    }
    checkText(region.mainMenuLabel, &region, sink);
    checkText(region.title, &region, sink);
    if (region.menuLines.size() > kMostMenuLines) {
        fault(ContentFault::MenuTooLong);
    }
    for (std::size_t i = 0; i < region.menuLines.size(); ++i) {
        const MenuLine& line = region.menuLines[i];
        const auto lineFault = [&](ContentFault kind) {
            sink(ContentFaultAt{.fault = kind, .where = &line, .index = i});
        };
        const std::size_t mark = line.isChoice() ? kChoiceMarkCells : 0;
        if (mark + cellCount(line.itemLabel()) > kContentColumns) {
            lineFault(ContentFault::MenuLineTooWide);
        }
        checkText(line.itemLabel(), &line, sink);
        if (!line.isChoice()) {
            continue;
        }
        const char key = line.itemKey();
        if (key <= ' ' || key >= 0x7F || key == '0') {
            lineFault(ContentFault::MenuKeyUnfit);
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (region.menuLines[j].isChoice() && region.menuLines[j].itemKey() == key) {
                lineFault(ContentFault::MenuKeyTwice);
            }
        }
        if (line.kind == MenuLineKind::Link &&
            (!catalogue.holdsRegion(line.opensRegion) || line.opensRegion == region.key)) {
            lineFault(ContentFault::LinkOpensNoRegion);
        }
        if (line.kind == MenuLineKind::Item) {
            checkSubArea(catalogue, line, sink);
        }
    }
}

template <class Sink>
constexpr void checkRegions(const CatalogueView& catalogue, Sink&& sink)
{
    if (catalogue.regions.size() > kMostRegions) {
        sink(
            ContentFaultAt{.fault = ContentFault::TooManyRegions, .where = &catalogue.regions[kMostRegions]});
    }
    for (std::size_t i = 0; i < catalogue.regions.size(); ++i) {
        checkRegion(catalogue, i, sink);
    }
}

}  // namespace content_check

// Every rule, on the whole catalogue.
template <class Sink>
constexpr void checkContent(const CatalogueView& catalogue, Sink&& sink)
{
    content_check::checkEntries(catalogue, sink);
    content_check::checkSecondaryRolls(catalogue, sink);
    content_check::checkRegions(catalogue, sink);
}

// The number of faults found.
[[nodiscard]] constexpr std::size_t contentFaultCount(const CatalogueView& catalogue)
{
    std::size_t count = 0;
    checkContent(catalogue, [&count](const ContentFaultAt&) { ++count; });
    return count;
}
