#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue/catalogue.hpp"
#include "content/files/toml_subset.hpp"

// The catalogue while files are laid over it: every part editable, names
// written out as text, and each part's place in the file that last gave it.
namespace tables_draft {

// A place in one of the files (file -1: the built-in content, no place).
struct Where {
    int file = -1;
    TextPosition at;
};

enum class TargetKind : std::uint8_t { Nothing, Entry, Roll };

struct DraftRow {
    int low = 0;
    int high = 0;
    TargetKind target = TargetKind::Nothing;
    std::string name;
    RowMark mark = RowMark::None;
    Where at;
    Where nameAt;
};

struct DraftEntry {
    std::string key;
    EntryKind kind = EntryKind::Standard;
    std::string category;
    std::uint16_t countMin = 0;
    std::uint16_t countMax = 0;
    std::string name;
    bool blankAfterTitle = true;
    std::vector<std::string> body;
    std::string redirect;
    Where at;
    Where numberAt;
    Where titleAt;
    std::vector<Where> bodyAt;
};

struct DraftRoll {
    std::string name;
    int die = 100;
    std::vector<DraftRow> rows;
    bool broken = false;  // a file's rows or lines for it were refused: faults that follow go unsaid
    Where at;
    Where dieAt;
};

struct DraftArea {
    char key = 'a';
    std::string label;
    int chance = 0;
    std::string banner;
    int die = 100;
    bool rerollSkipsCheck = false;
    std::vector<DraftRow> rows;
    bool broken = false;  // a file's rows or lines for it were refused: faults that follow go unsaid
    Where at;
    Where chanceAt;
    Where bannerAt;
    Where dieAt;
    Where rowsAt;
};

// A menu line; an Item names its area by key.
struct DraftLine {
    MenuLineKind kind = MenuLineKind::Blank;
    char key = 0;
    std::string text;
    char opensRegion = 0;
    Where at;
};

struct DraftRegion {
    char key = 'a';
    std::string label;
    std::string title;
    std::vector<DraftLine> menu;
    std::vector<DraftArea> areas;
    bool broken = false;  // a file's rows or lines for it were refused: faults that follow go unsaid
    Where at;

    [[nodiscard]] const DraftArea* findArea(char areaKey) const;
    [[nodiscard]] DraftArea* findArea(char areaKey);
};

struct Draft {
    std::vector<DraftEntry> entries;
    std::vector<DraftRoll> rolls;
    std::vector<DraftRegion> regions;

    [[nodiscard]] DraftEntry* findEntry(std::string_view key);
    [[nodiscard]] DraftRoll* findRoll(std::string_view name);
    [[nodiscard]] DraftRegion* findRegion(char key);
};

// The draft of a whole catalogue (the built-in one, to lay files over).
[[nodiscard]] Draft draftOf(const CatalogueView& catalogue);

}  // namespace tables_draft
