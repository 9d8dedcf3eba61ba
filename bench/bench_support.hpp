#pragma once

// What the benchmarks and the allocation check share: what the scripted
// display keeps there, a display that paints into a buffer as the terminal
// does, the scripted random source replaying fixed draws, the sub-area with the longest
// entry, and a long walk of keys through every region.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "console/display.hpp"
#include "console/frame_painter.hpp"
#include "console/random_source.hpp"
#include "console/screen.hpp"
#include "content/entries/encounter_entry.hpp"
#include "content/regions/region.hpp"
#include "content/regions/region_catalogue.hpp"
#include "content/secondary_rolls/secondary_roll.hpp"
#include "content/tables/encounter_table.hpp"
#include "support/catalogue_walk.hpp"
#include "support/scripted_display.hpp"
#include "support/scripted_random.hpp"

namespace bench {

// What a benchmark's scripted display keeps: nothing, so that a key costs
// no more than its screen.
inline constexpr ScriptedDisplay::Record kKeepNothing{.shown = false, .tones = false};

// Paints every shown screen into a buffer reserved up front, the way the
// terminal does, but writes it nowhere. No tone, no waiting.
class PaintingDisplay final : public Display {
public:
    explicit PaintingDisplay(std::span<const Key> keys = {}) : keys_(keys)
    {
        frame_.reserve(std::size_t{32} * 1024);
    }

    void show(const Screen& screen) override
    {
        frame_.clear();
        painter_.paint(screen, frame_);
        bytesPainted_ += frame_.size();
    }
    Key readKey(const Screen& /*screen*/) override
    {
        ++keysRead_;
        return next_ < keys_.size() ? keys_[next_++] : U'0';
    }
    void playTone(int /*hertz*/, int /*milliseconds*/) override {}

    [[nodiscard]] const std::string& lastFrame() const { return frame_; }
    [[nodiscard]] std::size_t bytesPainted() const { return bytesPainted_; }
    [[nodiscard]] std::size_t keysRead() const { return keysRead_; }

private:
    std::span<const Key> keys_;
    std::size_t next_ = 0;
    std::size_t keysRead_ = 0;
    FramePainter painter_;
    std::string frame_;
    std::size_t bytesPainted_ = 0;
};

// Hands out the same few results again and again, one per draw, whatever the
// range: the caller knows which draws the screen makes. Nothing pushed, every
// draw gives the lowest of its range.
using ReplayRandom = BasicScriptedRandom<IgnoreScriptFaults>;
inline ReplayRandom replayAgainAndAgain()
{
    return ReplayRandom({}, {.pastEnd = ReplayRandom::PastEnd::Repeat, .noteDraws = false});
}

// The number of cells an entry fills on the encounter screen.
inline std::size_t entryCells(const EncounterEntry& entry)
{
    if (entry.kind == EntryKind::Redirect) {
        return cellCount(entry.redirectText);
    }
    std::size_t cells = cellCount(entry.categoryText) + cellCount(entry.nameText) + 3;
    for (const auto line : entry.bodyLines) {
        cells += cellCount(line);
    }
    return cells;
}

// A sub-area and the draws that make its encounter screen show one entry.
struct EntryChoice {
    const SubArea* subArea = nullptr;
    const EncounterEntry* entry = nullptr;
    std::array<std::uint32_t, 3> draws{};
    std::size_t drawCount = 0;
    std::size_t cells = 0;

    void script(ReplayRandom& random) const
    {
        for (std::size_t i = 0; i < drawCount; ++i) {
            random.push(draws[i]);
        }
    }
};

// Each entry a table row can show, with the draws that reach it: the table's
// roll, and the secondary roll's where the row names one.
template <typename Show>
void forEachEntryOfRow(const TableRow& row, Show show)
{
    const auto tableRoll = static_cast<std::uint32_t>(row.low);
    if (row.target.entry != nullptr) {
        show(*row.target.entry, {tableRoll});
    } else if (row.target.secondaryRoll != nullptr && row.target.secondaryRoll->rollSize == 0) {
        show(*row.target.secondaryRoll->rows[0].target.entry, {tableRoll});
    } else if (row.target.secondaryRoll != nullptr) {
        for (const TableRow& picked : row.target.secondaryRoll->rows) {
            show(*picked.target.entry, {tableRoll, static_cast<std::uint32_t>(picked.low)});
        }
    }
}

// Of every entry that any sub-area's table can show, the one that fills the
// most cells, with the draws that reach it.
inline EntryChoice longestEntry()
{
    EntryChoice best;
    const auto consider = [&best](const SubArea& subArea, const EncounterEntry& entry,
                                  std::initializer_list<std::uint32_t> rolls) {
        if (entryCells(entry) <= best.cells) {
            return;
        }
        best = {.subArea = &subArea, .entry = &entry, .cells = entryCells(entry)};
        for (const auto roll : rolls) {
            best.draws[best.drawCount++] = roll;
        }
        if (entry.showsNumber()) {
            best.draws[best.drawCount++] = entry.countMax;
        }
    };
    for (const Region& region : kRegions) {
        for (const MenuLine& line : region.menuLines) {
            if (line.kind != MenuLineKind::Item) {
                continue;
            }
            for (const TableRow& row : line.subArea.table.rows) {
                forEachEntryOfRow(
                    row, [&](const EncounterEntry& entry, std::initializer_list<std::uint32_t> rolls) {
                        consider(line.subArea, entry, rolls);
                    });
            }
        }
    }
    return best;
}

// Keys for one visit of a region menu: every sub-area with l three times
// (a reroll from either screen) and a key that goes back; an unlisted key;
// then the regions its links open.
inline void appendRegionVisit(std::vector<Key>& keys, const Region& region)
{
    for (const MenuLine& line : region.menuLines) {
        if (line.kind == MenuLineKind::Item) {
            keys.insert(keys.end(), {static_cast<Key>(line.subArea.key), U'l', U'l', U'l', U'x'});
        }
    }
    keys.push_back(kUnlistedKey);
    for (const MenuLine& line : region.menuLines) {
        if (line.kind == MenuLineKind::Link) {
            keys.push_back(static_cast<Key>(line.key));
            appendRegionVisit(keys, *findRegion(line.opensRegion));
        }
    }
}

// A walk through every region, one run of the program per region: keys the
// main menu does not list, the region's key, its menu visited `rounds` times,
// and 0 to end.
inline std::vector<Key> walkThroughEveryRegion(int rounds)
{
    std::vector<Key> keys;
    for (const Region& region : kRegions) {
        keys.insert(keys.end(), {U'x', kUnlistedKey, static_cast<Key>(region.key)});
        for (int round = 0; round < rounds; ++round) {
            appendRegionVisit(keys, region);
        }
        keys.push_back(U'0');
    }
    return keys;
}

}  // namespace bench
