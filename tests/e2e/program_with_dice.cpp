// The program as a referee runs it, on the real terminal, but with dice that
// give the results named on its command line, one per draw in order: the
// end-to-end tests use it to bring up a chosen entry. Built for the tests
// only; the program itself takes no such arguments. Its display and its way
// out on a failure are the program's own.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/program.hpp"
#include "support/scripted_random.hpp"

int main(int argc, char** argv)
{
    std::vector<std::uint32_t> results;
    for (int i = 1; i < argc; ++i) {
        results.push_back(static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10)));
    }
    auto dice = replayDice(std::move(results));
    return runOnDisplay(dice);
}
