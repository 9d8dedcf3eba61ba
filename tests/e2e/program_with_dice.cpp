// The program as a referee runs it, on the real terminal, but with dice that
// give the results named on its command line, one per draw in order: the
// end-to-end tests use it to bring up a chosen entry. Built for the tests
// only; the program itself takes no such arguments. Its display and its way
// out on a failure are the program's own. --tables FILE first (it may be
// given again) lays tables files over the built-in tables, as the program's
// option does.

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/program.hpp"
#include "cli/command_line.hpp"
#include "cli/tables.hpp"
#include "support/scripted_random.hpp"

int main(int argc, char** argv)
{
    CommandLine line;
    int i = 1;
    for (; i + 1 < argc && std::string_view(argv[i]) == "--tables"; i += 2) {
        line.tables.emplace_back(argv[i + 1]);
    }
    const RunCatalogue tables(line);
    if (tables.catalogue() == nullptr) {
        return kTablesRefused;
    }
    std::vector<std::uint32_t> results;
    for (; i < argc; ++i) {
        results.push_back(static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10)));
    }
    auto dice = replayDice(std::move(results));
    return runOnDisplay(dice, *tables.catalogue());
}
