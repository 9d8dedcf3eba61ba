// Benchmarks of loading a referee's tables: the whole built-in catalogue
// written out as a tables file (332 entries, 72 tables), read, laid over the
// built-in content or over nothing, and checked; the checker alone on the
// built-in content; and the writer.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/catalogue/catalogue.hpp"
#include "content/catalogue/content_check.hpp"
#include "content/files/tables_export.hpp"
#include "content/files/tables_file.hpp"
#include "content/files/toml_subset.hpp"

namespace {

const std::string& wholeCatalogue()
{
    static const std::string text = exportTables(builtInCatalogueView());
    return text;
}

void loadWholeCatalogue(benchmark::State& state, TablesBase base)
{
    const std::vector<TablesFile> files{{.name = "whole.toml", .text = wholeCatalogue()}};
    for (auto _ : state) {
        LoadedTables loaded = loadTables(files, base);
        if (!loaded.catalogue) {
            state.SkipWithError("the exported catalogue did not load");
            break;
        }
        benchmark::DoNotOptimize(loaded.catalogue->regions().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * wholeCatalogue().size()));
}
BENCHMARK_CAPTURE(loadWholeCatalogue, alone, TablesBase::Nothing)
    ->Name("Tables/LoadWholeCatalogueAlone")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadWholeCatalogue, overBuiltIn, TablesBase::BuiltIn)
    ->Name("Tables/LoadWholeCatalogueOverBuiltIn")
    ->Unit(benchmark::kMillisecond);

void readWholeCatalogue(benchmark::State& state)
{
    for (auto _ : state) {
        TomlDocument document = parseToml(wholeCatalogue());
        benchmark::DoNotOptimize(document.root.members.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * wholeCatalogue().size()));
}
BENCHMARK(readWholeCatalogue)->Name("Tables/ReadTomlOfWholeCatalogue")->Unit(benchmark::kMillisecond);

void checkBuiltIn(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(contentFaultCount(builtInCatalogueView()));
    }
}
BENCHMARK(checkBuiltIn)->Name("Tables/CheckBuiltInCatalogue")->Unit(benchmark::kMillisecond);

void exportWholeCatalogue(benchmark::State& state)
{
    for (auto _ : state) {
        std::string text = exportTables(builtInCatalogueView());
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(exportWholeCatalogue)->Name("Tables/ExportWholeCatalogue")->Unit(benchmark::kMillisecond);

}  // namespace
