#include "content/entries/entry_catalogue.hpp"

// The rules entries keep are checked while compiling with the rest of the
// content's (content/catalogue/content_check.cpp).

const EncounterEntry* findEntry(std::string_view key)
{
    for (const auto group : kEntryCatalogue) {
        for (const EncounterEntry& entry : group) {
            if (entry.key == key) {
                // The loop copies only the span, so this points at the catalogue's own entry and
                // stays valid for the whole run.
                return &entry;
            }
        }
    }
    return nullptr;
}
