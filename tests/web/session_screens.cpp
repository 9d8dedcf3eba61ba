// The screens the program's own code draws in a session, for the browser
// tests to compare the page with: runs the program with the seed a page would
// take from the given clock and random numbers, answers its waits with the
// given keys, and prints, one JSON object a line, every screen it waits for a
// key on, every tone, and the screen it ends on.
//
//   encounters_session CLOCK_MS HIGH LOW KEY...
//   encounters_session --seed SEED KEY...
//
// The second form runs it as the page does with a seed in its address.
// A KEY is a character's code point in decimal, or "x" for a key that types
// none (an arrow). When the keys run out, the last screen is printed and the
// run stops there.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.hpp"
#include "console/console.hpp"
#include "console/random_source.hpp"
#include "console/screen.hpp"
#include "console/web/browser_seed.hpp"

namespace {

void printScreen(const char* kind, const Screen& screen)
{
    std::string line = "{\"kind\":\"";
    line += kind;
    line +=
        "\",\"cursor\":[" + std::to_string(screen.cursorColumn()) + "," + std::to_string(screen.cursorRow());
    line += "],\"rows\":[";
    for (int row = 1; row <= Screen::kRows; ++row) {
        line += row > 1 ? ",\"" : "\"";
        for (const char ch : screen.rowText(row)) {
            if (ch == '"' || ch == '\\') {
                line += '\\';
            }
            line += ch;
        }
        line += '"';
    }
    // Colours as one hexadecimal digit a cell, a string a row.
    for (const char* part : {"foreground", "background"}) {
        line += "],\"";
        line += part;
        line += "\":[";
        for (int row = 1; row <= Screen::kRows; ++row) {
            line += row > 1 ? ",\"" : "\"";
            for (int column = 1; column <= Screen::kColumns; ++column) {
                const Cell& cell = screen.at(column, row);
                const int colour = static_cast<int>(part[0] == 'f' ? cell.foreground : cell.background);
                line += "0123456789ABCDEF"[colour];
            }
            line += '"';
        }
    }
    line += "]}";
    std::puts(line.c_str());
}

class ScriptedKeys final : public Display {
public:
    explicit ScriptedKeys(std::vector<Key> keys) : keys_(std::move(keys)) {}

    void show(const Screen& /*screen*/) override {}
    Key readKey(const Screen& screen) override
    {
        printScreen("wait", screen);
        if (next_ == keys_.size()) {
            std::exit(std::fflush(stdout) == 0 ? 0 : 1);  // 1: the screens did not all get out
        }
        return keys_[next_++];
    }
    void playTone(int hertz, int milliseconds) override
    {
        std::printf("{\"kind\":\"tone\",\"hertz\":%d,\"milliseconds\":%d}\n", hertz, milliseconds);
    }

private:
    std::vector<Key> keys_;
    std::size_t next_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        (void)std::fputs("usage: encounters_session CLOCK_MS HIGH LOW KEY... | --seed SEED KEY...\n", stderr);
        return 2;
    }
    try {
        const bool seeded = std::string_view(argv[1]) == "--seed";
        const int firstKey = seeded ? 3 : 4;
        std::vector<Key> keys;
        for (int i = firstKey; i < argc; ++i) {
            keys.push_back(std::string_view(argv[i]) == "x"
                               ? kUnlistedKey
                               : static_cast<Key>(std::strtoul(argv[i], nullptr, 10)));
        }
        Xoshiro256Random random;
        if (seeded) {
            random.seed64(std::strtoull(argv[2], nullptr, 10));
        } else {
            const std::uint64_t clock = std::strtoull(argv[1], nullptr, 10);
            const auto high = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
            const auto low = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10));
            random.seed64(browserSeed(clock, high, low));
        }
        ScriptedKeys display(std::move(keys));
        Console console(display);
        const int status = runProgram(console, random);
        printScreen("end", console.screen());
        return status;
    } catch (const std::exception& error) {
        (void)std::fprintf(stderr, "encounters_session: %s\n", error.what());
        return 1;
    }
}
