#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "content/entries/encounter_entry.hpp"
#include "content/regions/region.hpp"
#include "content/secondary_rolls/secondary_roll.hpp"

// What a catalogue holds, as views: the regions in main-menu order (each
// with its menu, sub-areas and tables), the entries in groups in catalogue
// order, and the secondary rolls. Tables name their entries and secondary
// rolls by pointer into the same catalogue.
struct CatalogueView {
    std::span<const Region> regions;
    std::span<const std::span<const EncounterEntry>> entryGroups;
    std::span<const SecondaryRoll> secondaryRolls;

    [[nodiscard]] constexpr std::size_t entryCount() const
    {
        std::size_t count = 0;
        for (const auto group : entryGroups) {
            count += group.size();
        }
        return count;
    }

    // The entry of a key, or nullptr.
    [[nodiscard]] constexpr const EncounterEntry* findEntry(std::string_view key) const
    {
        for (const auto group : entryGroups) {
            for (const EncounterEntry& entry : group) {
                if (entry.key == key) {
                    return &entry;
                }
            }
        }
        return nullptr;
    }

    [[nodiscard]] constexpr const SecondaryRoll* findSecondaryRoll(std::string_view name) const
    {
        for (const SecondaryRoll& roll : secondaryRolls) {
            if (roll.name() == name) {
                return &roll;
            }
        }
        return nullptr;
    }

    // Whether the catalogue holds these, without a pointer compared with
    // nullptr: the checker asks them while compiling, where GCC cannot
    // decide such a comparison under -fsanitize=null.
    [[nodiscard]] constexpr bool holdsEntry(std::string_view key) const
    {
        for (const auto group : entryGroups) {
            for (const EncounterEntry& entry : group) {
                if (entry.key == key) {
                    return true;
                }
            }
        }
        return false;
    }
    [[nodiscard]] constexpr bool holdsSecondaryRoll(std::string_view name) const
    {
        for (const SecondaryRoll& roll : secondaryRolls) {
            if (roll.name() == name) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] constexpr bool holdsRegion(char key) const
    {
        for (const Region& region : regions) {
            if (region.key == key) {
                return true;
            }
        }
        return false;
    }

    // The region of a main-menu key, or nullptr.
    [[nodiscard]] constexpr const Region* findRegion(char key) const
    {
        for (const Region& region : regions) {
            if (region.key == key) {
                return &region;
            }
        }
        return nullptr;
    }
};

// The built-in content as a view (the data itself is constant).
[[nodiscard]] CatalogueView builtInCatalogueView();

// The content the program runs over: the built-in catalogue, or one loaded
// from a referee's files (over the built-in content or alone), built once at
// start into storage it owns. Moving it keeps every view into it; it is not
// copied.
class Catalogue {
public:
    struct Storage;

    // The built-in catalogue: views of constant data, nothing allocated.
    [[nodiscard]] static const Catalogue& builtIn();

    explicit Catalogue(std::unique_ptr<Storage> storage);
    Catalogue(Catalogue&&) noexcept;
    Catalogue& operator=(Catalogue&&) noexcept;
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
    ~Catalogue();

    [[nodiscard]] const CatalogueView& view() const { return view_; }
    [[nodiscard]] std::span<const Region> regions() const { return view_.regions; }
    [[nodiscard]] const Region* findRegion(char key) const { return view_.findRegion(key); }
    [[nodiscard]] const EncounterEntry* findEntry(std::string_view key) const { return view_.findEntry(key); }
    [[nodiscard]] const SecondaryRoll* findSecondaryRoll(std::string_view name) const
    {
        return view_.findSecondaryRoll(name);
    }

private:
    explicit Catalogue(const CatalogueView& view);

    std::unique_ptr<Storage> storage_;
    CatalogueView view_;
};

// Whether two catalogues hold the same content: the same regions, menus,
// sub-areas, tables, secondary rolls and entries, field for field, with
// tables naming entries and secondary rolls by key and name.
[[nodiscard]] bool sameContent(const CatalogueView& a, const CatalogueView& b);
