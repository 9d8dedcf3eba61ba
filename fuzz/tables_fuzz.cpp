// Arbitrary bytes as a referee's tables file: through the reader, the loader
// and the checker, over the built-in content and over nothing. Whatever the
// bytes, the load ends with a catalogue or with faults, never both; every
// fault is one line of text a terminal shows as it is, with its place; and
// a catalogue that loads keeps every rule of content, shows every row of
// every sub-area's table without fault, and, written out and read back, is
// the same catalogue.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/off_screen_display.hpp"
#include "content/catalogue/catalogue.hpp"
#include "content/catalogue/content_check.hpp"
#include "content/files/tables_export.hpp"
#include "content/files/tables_file.hpp"
#include "program_oracle.hpp"
#include "screens/sub_area_flow.hpp"
#include "support/scripted_random.hpp"
#include "text/utf8.hpp"

namespace {

constexpr std::size_t kMaxInput = 16384;

void checkFault(const TablesFault& fault)
{
    const std::string line = describeFault(fault);
    check(fault.at.line >= 1 && fault.at.column >= 1, [&] { return "a fault without a place: " + line; });
    check(!fault.message.empty(), [&] { return "a fault that says nothing: " + line; });
    std::string_view rest = line;
    while (!rest.empty()) {
        const char32_t ch = takeUtf8(rest);
        check(ch >= 0x20U && ch != 0x7FU && !(ch >= 0x80U && ch < 0xA0U) && ch != 0xFFFDU, [&] {
            return "a fault's line holds a control character or a byte that is not UTF-8: " + line;
        });
    }
}

// Every sub-area's no-encounter screen, and its encounter screen for each
// row of its table (each at its lowest roll, with the highest number).
void walkEverySubArea(const Catalogue& catalogue)
{
    OffScreenDisplay display;
    Console console(display);
    for (const Region& region : catalogue.regions()) {
        for (const MenuLine& line : region.menuLines) {
            if (line.kind != MenuLineKind::Item) {
                continue;
            }
            // The check drawn high: the no-encounter screen.
            BasicScriptedRandom<IgnoreScriptFaults> none({100}, {.clamp = true});
            static_cast<void>(drawStretch(console, none, line.subArea, StretchStart::Check));
            for (const TableRow& row : line.subArea.table.rows) {
                BasicScriptedRandom<IgnoreScriptFaults> random(
                    {static_cast<std::uint32_t>(row.low), 1, 999},
                    {.clamp = true, .pastEnd = BasicScriptedRandom<IgnoreScriptFaults>::PastEnd::Lowest});
                static_cast<void>(drawStretch(console, random, line.subArea, StretchStart::Table));
            }
        }
    }
}

void checkLoad(std::string_view text, TablesBase base)
{
    const std::vector<TablesFile> files{{.name = "fuzz.toml", .text = text}};
    const LoadedTables loaded = loadTables(files, base);
    check(loaded.catalogue.has_value() != !loaded.faults.empty(),
          [] { return "a load gave both a catalogue and faults, or neither"; });
    for (const TablesFault& fault : loaded.faults) {
        checkFault(fault);
    }
    if (!loaded.catalogue) {
        return;
    }
    const Catalogue& catalogue = *loaded.catalogue;
    check(contentFaultCount(catalogue.view()) == 0,
          [] { return "a loaded catalogue breaks a rule of content"; });
    walkEverySubArea(catalogue);
    const std::string written = exportTables(catalogue.view());
    const LoadedTables again =
        loadTables(std::vector<TablesFile>{{.name = "again.toml", .text = written}}, TablesBase::Nothing);
    check(again.catalogue && sameContent(again.catalogue->view(), catalogue.view()),
          [&] { return "the catalogue written out and read back differs:\n" + written; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > kMaxInput) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkLoad(text, TablesBase::BuiltIn);
    checkLoad(text, TablesBase::Nothing);
    return 0;
}
