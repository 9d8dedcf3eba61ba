// The format's test of completeness: the whole built-in catalogue written
// out and read back, over the built-in content or alone, is the built-in
// catalogue, field for field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/catalogue/catalogue.hpp"
#include "content/files/tables_export.hpp"
#include "content/files/tables_file.hpp"

namespace {

std::string faultsOf(const LoadedTables& loaded)
{
    std::string all;
    for (const TablesFault& fault : loaded.faults) {
        all += describeFault(fault) + "\n";
    }
    return all;
}

LoadedTables load(const std::string& text, TablesBase base)
{
    const std::vector<TablesFile> files{{.name = "export.toml", .text = text}};
    return loadTables(files, base);
}

TEST(TablesRoundTrip, TheWholeCatalogueAloneIsTheBuiltInOne)
{
    const std::string text = exportTables(builtInCatalogueView());
    const LoadedTables loaded = load(text, TablesBase::Nothing);
    ASSERT_TRUE(loaded.catalogue) << faultsOf(loaded);
    EXPECT_TRUE(sameContent(loaded.catalogue->view(), builtInCatalogueView()));
    EXPECT_EQ(loaded.catalogue->view().entryCount(), 332U);
    // Written again, it is the same text.
    EXPECT_EQ(exportTables(loaded.catalogue->view()), text);
}

TEST(TablesRoundTrip, TheWholeCatalogueOverTheBuiltInChangesNothing)
{
    const LoadedTables loaded = load(exportTables(builtInCatalogueView()), TablesBase::BuiltIn);
    ASSERT_TRUE(loaded.catalogue) << faultsOf(loaded);
    EXPECT_TRUE(sameContent(loaded.catalogue->view(), builtInCatalogueView()));
    EXPECT_EQ(loaded.changes, std::vector<std::string>{}) << "nothing is told as changed";
}

TEST(TablesRoundTrip, EachRegionAndSubAreaOverTheBuiltInChangesNothing)
{
    for (const Region& region : builtInCatalogueView().regions) {
        std::vector<ExportPart> parts{{.region = region.key}};
        for (const MenuLine& line : region.menuLines) {
            if (line.kind == MenuLineKind::Item) {
                parts.push_back({.region = region.key, .subArea = line.subArea.key});
            }
        }
        for (const ExportPart part : parts) {
            const std::string text = exportTables(builtInCatalogueView(), part);
            ASSERT_FALSE(text.empty());
            const LoadedTables loaded = load(text, TablesBase::BuiltIn);
            ASSERT_TRUE(loaded.catalogue) << region.key << part.subArea << "\n" << faultsOf(loaded);
            EXPECT_TRUE(sameContent(loaded.catalogue->view(), builtInCatalogueView()))
                << region.key << part.subArea;
        }
    }
}

TEST(TablesRoundTrip, APartNotThereIsNothing)
{
    EXPECT_EQ(exportTables(builtInCatalogueView(), {.region = 'z'}), "");
    EXPECT_EQ(exportTables(builtInCatalogueView(), {.region = 'a', .subArea = 'z'}), "");
}

}  // namespace
