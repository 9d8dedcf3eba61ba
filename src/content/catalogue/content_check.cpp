#include "content/catalogue/content_check.hpp"

#include "content/catalogue/built_in_catalogue.hpp"

// The checker run on the built-in content while compiling, part by part so
// that each stays within the compiler's budget for one constant expression.
namespace {

constexpr std::size_t faultsOfEntries()
{
    std::size_t count = 0;
    content_check::checkEntries(kBuiltInCatalogue, [&count](const ContentFaultAt&) { ++count; });
    return count;
}

constexpr std::size_t faultsOfSecondaryRolls()
{
    std::size_t count = 0;
    content_check::checkSecondaryRolls(kBuiltInCatalogue, [&count](const ContentFaultAt&) { ++count; });
    return count;
}

constexpr std::size_t faultsOfRegion(std::size_t index)
{
    std::size_t count = 0;
    content_check::checkRegion(kBuiltInCatalogue, index, [&count](const ContentFaultAt&) { ++count; });
    return count;
}

static_assert(faultsOfEntries() == 0, "an entry breaks a rule of content (content_check.hpp)");
static_assert(faultsOfSecondaryRolls() == 0, "a secondary roll breaks a rule of content (content_check.hpp)");
static_assert(std::size(kRegions) <= kMostRegions, "more regions than the main menu shows");
static_assert(faultsOfRegion(0) == 0 && faultsOfRegion(1) == 0 && faultsOfRegion(2) == 0 &&
                  faultsOfRegion(3) == 0 && faultsOfRegion(4) == 0,
              "a region breaks a rule of content (content_check.hpp)");
static_assert(faultsOfRegion(5) == 0 && faultsOfRegion(6) == 0 && faultsOfRegion(7) == 0 &&
                  faultsOfRegion(8) == 0 && faultsOfRegion(9) == 0,
              "a region breaks a rule of content (content_check.hpp)");
static_assert(std::size(kRegions) == 10, "each region has its check above");

}  // namespace
