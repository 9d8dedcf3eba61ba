// The content lives in memory the program cannot write: were it built at
// start-up, or left writable, it would sit in a writable mapping.

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "content/entries/entry_catalogue.hpp"
#include "content/regions/region_catalogue.hpp"
#include "content/secondary_rolls/secondary_roll_catalogue.hpp"

namespace {

// The permissions of the mapping that holds address, as /proc/self/maps says.
std::string permissionsAt(const void* address)
{
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::string permissions;
        fields >> std::hex >> start >> dash >> end >> permissions;
        if (start <= wanted && wanted < end) {
            return permissions;
        }
    }
    return "unmapped";
}

struct ContentObject {
    const char* name;
    const void* address;
};

TEST(Content, LivesInReadOnlyMemory)
{
    const ContentObject objects[] = {
        {"the regions", &kRegions},
        {"a sub-area's menu lines", kRegions[6].menuLines.data()},
        {"a sub-area", &kRegions[6].menuLines[1].subArea},
        {"a table's rows", kRegions[0].menuLines[0].subArea.table.rows.data()},
        {"the entries A-D", kEntryCatalogue[0].data()},
        {"the entries S-Z", kEntryCatalogue[4].data()},
        {"an entry's texts", kEntryCatalogue[0][0].key.data()},
        {"the secondary rolls", &kSecondaryRollCatalogue[0]},
    };
    for (const ContentObject& object : objects) {
        const std::string permissions = permissionsAt(object.address);
        EXPECT_EQ(permissions.substr(0, 2), "r-") << object.name << " in a mapping " << permissions;
    }
}

}  // namespace
