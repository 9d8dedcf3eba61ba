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

// The faults the checker finds in one part of the built-in content.
template <class Check>
constexpr std::size_t faultsFound(Check check)
{
    std::size_t count = 0;
    check([&count](const ContentFaultAt&) { ++count; });
    return count;
}

constexpr std::size_t faultsOfEntry(std::size_t index)
{
    return faultsFound([index](auto sink) { content_check::checkEntry(entryAt(index), sink); });
}

constexpr std::size_t faultsOfRegion(std::size_t index)
{
    return faultsFound([index](auto sink) { content_check::checkRegion(kBuiltInCatalogue, index, sink); });
}

// Each entry and each region in a constant expression of its own: all of
// them in one would pass the budget clang gives one constant expression.
template <std::size_t (*FaultsOf)(std::size_t), std::size_t Index>
inline constexpr std::size_t kFaultsOf = FaultsOf(Index);

template <std::size_t (*FaultsOf)(std::size_t), std::size_t... Index>
constexpr std::size_t faultsOfEach(std::index_sequence<Index...> /*parts*/)
{
    // A list, not a fold: clang nests a fold of 332 terms too deep.
    const std::array<std::size_t, sizeof...(Index)> faults{kFaultsOf<FaultsOf, Index>...};
    std::size_t count = 0;
    for (const std::size_t f : faults) {
        count += f;
    }
    return count;
}

static_assert(faultsOfEach<faultsOfEntry>(std::make_index_sequence<kBuiltInCatalogue.entryCount()>()) == 0,
              "an entry breaks a rule of content (content_check.hpp)");
static_assert(faultsFound([](auto sink) {
                  std::array<content_check::KeyedEntry, kBuiltInCatalogue.entryCount()> room{};
                  content_check::checkEntryKeysIn(kBuiltInCatalogue, room, sink);
              }) == 0,
              "two entries share a key");
static_assert(faultsFound([](auto sink) { content_check::checkSecondaryRolls(kBuiltInCatalogue, sink); }) ==
                  0,
              "a secondary roll breaks a rule of content (content_check.hpp)");
static_assert(std::size(kRegions) <= kMostRegions, "more regions than the main menu shows");
static_assert(faultsOfEach<faultsOfRegion>(std::make_index_sequence<std::size(kRegions)>()) == 0,
              "a region breaks a rule of content (content_check.hpp)");

}  // namespace
