#include "cli/lookup.hpp"

#include <array>
#include <vector>

#include "cli/messages.hpp"
#include "content/catalogue/catalogue.hpp"
#include "text/utf8.hpp"

namespace {

// U+00C0 to U+00FF as plain letters; "" for the two signs among them.
constexpr std::array<const char*, 64> kLatin1Letters = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",
};

// The letters a character folds to, or "" for one that only separates.
std::string_view folded(char32_t ch, char (&ascii)[2])
{
    if ((ch >= U'a' && ch <= U'z') || (ch >= U'0' && ch <= U'9')) {
        ascii[0] = static_cast<char>(ch);
        return {ascii, 1};
    }
    if (ch >= U'A' && ch <= U'Z') {
        ascii[0] = static_cast<char>(ch - U'A' + U'a');
        return {ascii, 1};
    }
    if (ch >= 0xC0U && ch <= 0xFFU) {
        return kLatin1Letters[ch - 0xC0U];
    }
    return {};
}

// "a (first), b (second)" for the candidates of an ambiguous name.
template <typename Candidates>
std::string listed(const Candidates& candidates)
{
    std::string out;
    for (const auto& [key, name] : candidates) {
        out += out.empty() ? "" : ", ";
        out += keyed(key, name);
    }
    return out;
}

bool isKey(std::string_view name)
{
    return cellCount(name) == 1;
}

// The choices of a region menu whose names start with the folded name.
std::vector<const MenuLine*> choicesStartingWith(const Region& region, const std::string& name)
{
    std::vector<const MenuLine*> fits;
    for (const MenuLine& line : region.menuLines) {
        if (line.isChoice() && foldedName(line.itemLabel()).starts_with(name)) {
            fits.push_back(&line);
        }
    }
    return fits;
}

std::string regionHint(const Region& region)
{
    std::string out = "try 'encounters list ";
    out += region.key;
    out += '\'';
    return out;
}

}  // namespace

std::string foldedName(std::string_view name)
{
    std::string out;
    bool gap = false;
    while (!name.empty()) {
        char ascii[2] = {};
        const std::string_view letters = folded(takeUtf8(name), ascii);
        if (letters.empty()) {
            gap = true;
            continue;
        }
        if (gap && !out.empty()) {
            out += ' ';
        }
        gap = false;
        out += letters;
    }
    return out;
}

Lookup<Region> findRegionNamed(std::string_view name)
{
    return findRegionNamed(name, Catalogue::builtIn());
}

Lookup<Region> findRegionNamed(std::string_view name, const Catalogue& catalogue)
{
    if (isKey(name)) {
        if (const Region* region = name.size() == 1 ? catalogue.findRegion(name[0]) : nullptr) {
            return {region, {}};
        }
        return {nullptr,
                "no region has the key " + quotedArgument(name) + " (the keys are a to " +
                    std::string(1, catalogue.regions().empty() ? 'a' : catalogue.regions().back().key) +
                    "); " + std::string(kTryList)};
    }
    const std::string wanted = foldedName(name);
    std::vector<std::pair<char, std::string_view>> fits;
    const Region* found = nullptr;
    for (const Region& region : catalogue.regions()) {
        if (!wanted.empty() && foldedName(region.mainMenuLabel).starts_with(wanted)) {
            fits.emplace_back(region.key, regionName(region));
            found = &region;
        }
    }
    if (fits.size() == 1) {
        return {found, {}};
    }
    if (fits.empty()) {
        return {nullptr,
                "no region's name starts with " + quotedArgument(name) + "; " + std::string(kTryList)};
    }
    return {nullptr, quotedArgument(name) + " fits more than one region: " + listed(fits)};
}

std::string_view regionName(const Region& region)
{
    std::string_view name = region.mainMenuLabel;
    if (name.ends_with(';')) {
        name.remove_suffix(1);
    }
    return name;
}

Lookup<SubArea> findSubAreaNamed(const Region& region, std::string_view name)
{
    return findSubAreaNamed(region, name, Catalogue::builtIn());
}

Lookup<SubArea> findSubAreaNamed(const Region& region, std::string_view name, const Catalogue& catalogue)
{
    const MenuLine* choice = nullptr;
    if (isKey(name)) {
        choice = name.size() == 1 ? findChoice(region, name[0]) : nullptr;
        if (choice == nullptr) {
            return {nullptr, "the " + std::string(regionName(region)) + " menu has no key " +
                                 quotedArgument(name) + "; " + regionHint(region)};
        }
    } else {
        const std::string wanted = foldedName(name);
        const std::vector<const MenuLine*> fits =
            wanted.empty() ? std::vector<const MenuLine*>{} : choicesStartingWith(region, wanted);
        if (fits.empty()) {
            return {nullptr, "no sub-area of " + std::string(regionName(region)) + " starts with " +
                                 quotedArgument(name) + "; " + regionHint(region)};
        }
        if (fits.size() > 1) {
            std::vector<std::pair<char, std::string_view>> candidates;
            candidates.reserve(fits.size());
            for (const MenuLine* line : fits) {
                candidates.emplace_back(line->itemKey(), line->itemLabel());
            }
            return {nullptr, quotedArgument(name) + " fits more than one line of the " +
                                 std::string(regionName(region)) + " menu: " + listed(candidates)};
        }
        choice = fits.front();
    }
    if (choice->kind == MenuLineKind::Link) {
        const Region& opened = *catalogue.findRegion(choice->opensRegion);
        return {nullptr, std::string(1, choice->key) + " on the " + std::string(regionName(region)) +
                             " menu opens another region, " + keyed(opened.key, regionName(opened)) +
                             ": name it as 'encounters roll " + opened.key + " SUBAREA'"};
    }
    return {&choice->subArea, {}};
}
