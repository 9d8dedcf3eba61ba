#include "screens/show_entry.hpp"

#include "console/console.hpp"
#include "console/random_source.hpp"
#include "content/entries/encounter_entry.hpp"

std::optional<std::uint32_t> showEntry(Console& console, RandomSource& random, const EncounterEntry& entry)
{
    if (entry.kind == EntryKind::Redirect) {
        console.writeText(entry.redirectText);
        return std::nullopt;
    }
    console.writeText(entry.categoryText);
    std::optional<std::uint32_t> number;
    if (entry.showsNumber()) {
        number = random.between(entry.countMin, entry.countMax);
        console.writeNumber(*number);
    }
    if (entry.nameText.empty()) {
        console.writeText(" ");
        console.writeText(baseName(entry.key));
    } else {
        console.writeText(entry.nameText);
    }
    console.endLine();
    if (entry.blankAfterTitle) {
        console.endLine();
    }
    for (const std::string_view line : entry.bodyLines) {
        console.writeText(line);
        console.endLine();
    }
    return number;
}
