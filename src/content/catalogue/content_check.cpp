#include "content/catalogue/content_check.hpp"

#include <array>
#include <utility>

#include "content/catalogue/built_in_catalogue.hpp"

// The checker run on the built-in content while compiling, part by part so
// that each stays within the compiler's budget for one constant expression.
namespace {

// The entry of an index into the whole catalogue.
constexpr const EncounterEntry& entryAt(std::size_t index)
{
    for (const auto group : kBuiltInCatalogue.entryGroups) {
        if (index < group.size()) {
            return group[index];
        }
        index -= group.size();
    }
    throw "no entry has this index";
}

// Each entry in a constant expression of its own: all of them in one would
// pass the budget clang gives one constant expression.
template <std::size_t Index>
inline constexpr std::size_t kFaultsOfEntry = [] {
    std::size_t count = 0;
    content_check::checkEntry(entryAt(Index), [&count](const ContentFaultAt&) { ++count; });
    return count;
}();

template <std::size_t... Index>
constexpr std::size_t faultsOfEveryEntry(std::index_sequence<Index...> /*entries*/)
{
    // A list, not a fold: clang nests a fold of 332 terms too deep.
    const std::array<std::size_t, sizeof...(Index)> faults{kFaultsOfEntry<Index>...};
    std::size_t count = 0;
    for (const std::size_t f : faults) {
        count += f;
    }
    return count;
}

constexpr std::size_t faultsOfEntryKeys()
{
    std::size_t count = 0;
    content_check::checkEntryKeys(kBuiltInCatalogue, [&count](const ContentFaultAt&) { ++count; });
    return count;
}

constexpr std::size_t faultsOfSecondaryRolls()
{
    std::size_t count = 0;
    content_check::checkSecondaryRolls(kBuiltInCatalogue, [&count](const ContentFaultAt&) { ++count; });
    return count;
}

// Each region in a constant expression of its own, as each entry.
template <std::size_t Index>
inline constexpr std::size_t kFaultsOfRegion = [] {
    std::size_t count = 0;
    content_check::checkRegion(kBuiltInCatalogue, Index, [&count](const ContentFaultAt&) { ++count; });
    return count;
}();

template <std::size_t... Index>
constexpr std::size_t faultsOfEveryRegion(std::index_sequence<Index...> /*regions*/)
{
    const std::array<std::size_t, sizeof...(Index)> faults{kFaultsOfRegion<Index>...};
    std::size_t count = 0;
    for (const std::size_t f : faults) {
        count += f;
    }
    return count;
}

static_assert(faultsOfEveryEntry(std::make_index_sequence<kBuiltInCatalogue.entryCount()>()) == 0,
              "an entry breaks a rule of content (content_check.hpp)");
static_assert(faultsOfEntryKeys() == 0, "two entries share a key");
static_assert(faultsOfSecondaryRolls() == 0, "a secondary roll breaks a rule of content (content_check.hpp)");
static_assert(std::size(kRegions) <= kMostRegions, "more regions than the main menu shows");
static_assert(faultsOfEveryRegion(std::make_index_sequence<std::size(kRegions)>()) == 0,
              "a region breaks a rule of content (content_check.hpp)");

}  // namespace
