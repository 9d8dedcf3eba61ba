#include <emscripten/emscripten.h>

#include <cstdint>

#include "console/platform.hpp"
#include "console/web/browser_seed.hpp"

// Fills words[0] and words[1] from the browser's random numbers and returns
// its clock in milliseconds.
EM_JS(double, encountersEntropy, (std::uint32_t * words), {
    crypto.getRandomValues(HEAPU32.subarray(words >> 2, (words >> 2) + 2));
    return Date.now();
});

// The browser's clock and its random numbers.
std::uint64_t seedFromClock()
{
    std::uint32_t words[2] = {0, 0};
    const double clock = encountersEntropy(words);
    return browserSeed(static_cast<std::uint64_t>(clock), words[0], words[1]);
}
