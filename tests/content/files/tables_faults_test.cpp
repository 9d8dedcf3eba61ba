// A table of bad files: each fault kind, with the exact line it is reported
// on, and every fault of a file reported, not only the first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/files/tables_file.hpp"
#include "support/case_names.hpp"

namespace {

struct BadFile {
    const char* name;
    std::string text;
    std::vector<std::string> faults;  // as the program writes them, one a line
    TablesBase base = TablesBase::BuiltIn;
};

std::vector<std::string> faultsOf(const std::string& text, TablesBase base)
{
    const std::vector<TablesFile> files{{.name = "t.toml", .text = text}};
    const LoadedTables loaded = loadTables(files, base);
    std::vector<std::string> lines;
    for (const TablesFault& fault : loaded.faults) {
        lines.push_back(describeFault(fault));
    }
    EXPECT_EQ(loaded.catalogue.has_value(), lines.empty());
    return lines;
}

// An area of Mirkwood with the rows given, for the faults of tables.
std::string mirkwoodRows(const std::string& rows)
{
    return "[region.c.area.a]\nrows = [\n" + rows + "]\n";
}

const BadFile kBadFiles[] = {
    {"AccentedBareKey",
     "[entry.Tür]\n",
     {"t.toml:1:9: error: a bare key cannot hold U+00FC 'ü'; put the whole key in quotes (\"...\")"}},
    {"HeaderWithoutKey", "[=\n", {"t.toml:1:2: error: a key is missing here; write a name of letters, digits, _ and -, or a name in quotes"}},
};

class TablesFaults : public testing::TestWithParam<BadFile> {};

TEST_P(TablesFaults, EachIsReportedOnItsLine)
{
    EXPECT_EQ(faultsOf(GetParam().text, GetParam().base), GetParam().faults);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, TablesFaults, testing::ValuesIn(kBadFiles), CaseName());

}  // namespace
