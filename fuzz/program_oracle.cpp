#include "program_oracle.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "app/program.hpp"
#include "console/console.hpp"
#include "console/random_source.hpp"
#include "console/screen.hpp"
#include "content/regions/region.hpp"
#include "content/regions/region_catalogue.hpp"
#include "screens/exit_screen.hpp"
#include "screens/region_menu.hpp"
#include "screens/sub_area_flow.hpp"
#include "support/scripted_display.hpp"
#include "support/scripted_random.hpp"

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", why.c_str());
    std::abort();
}

std::string hex(Bytes bytes)
{
    std::string text;
    char digits[4];
    for (const unsigned char byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02x ", byte);
        text += digits;
    }
    return text;
}

namespace {

// ---- The whole program over an in-memory console ---------------------------

struct Draw {
    std::uint32_t lo;
    std::uint32_t hi;  // the inclusive range drawn from
    std::uint32_t result;
};

// Draws from the end of the input, then from a fixed seed; every draw noted.
class FuzzRandom final : public RandomSource {
public:
    FuzzRandom(Bytes& spare, bool fromInput) : spare_(spare), fromInput_(fromInput) {}

    std::vector<Draw> draws;  // since the last key was read

private:
    // The offset in the range, which the draw takes at once; noted with the
    // result it gives.
    std::uint32_t bits(Range range) override
    {
        const std::uint32_t offset = draw(std::uint64_t{range.hi} - range.lo + 1);
        draws.push_back({range.lo, range.hi, range.lo + offset});
        return offset;
    }

    std::uint32_t draw(std::uint64_t n)
    {
        std::uint32_t value = 0;
        if (fromInput_ && spare_.size() >= 4) {
            const Bytes last = spare_.last(4);
            value = static_cast<std::uint32_t>(last[0]) | static_cast<std::uint32_t>(last[1]) << 8U |
                    static_cast<std::uint32_t>(last[2]) << 16U | static_cast<std::uint32_t>(last[3]) << 24U;
            spare_ = spare_.first(spare_.size() - 4);
        } else {
            value = static_cast<std::uint32_t>(fixed_.next() >> 32U);
        }
        return static_cast<std::uint32_t>(value % n);
    }

    Bytes& spare_;
    bool fromInput_;
    Xoshiro256Random fixed_{0x5EED};
};

// A screen drawn again from the draws noted for it must draw just as the
// program did: a draw past them, or over another range, fails the check.
struct ReplayFaults {
    static void fault(const std::string& why)
    {
        fail("the screen drew otherwise than the program did: " + why);
    }
};
using ReplayRandom = BasicScriptedRandom<ReplayFaults>;

// The screen the first key is waited for on, and the one at the tone, of a
// run that is stopped there: the reference screens are drawn by running the
// program's own screens this way.
struct Capture {
    Screen atKey;
    Screen atTone;
};

template <typename Run>
Capture capture(Run run)
{
    ScriptedDisplay display;
    Console console(display);
    try {
        run(console);
    } catch (const InputEnded&) {
    }
    return {.atKey = display.shown(),
            .atTone = display.tones().empty() ? Screen{} : display.tones().front().shown};
}

const Screen& mainMenu()
{
    static const Screen screen = capture([](Console& console) {
                                     Xoshiro256Random random;
                                     runProgram(console, random);
                                 }).atKey;
    return screen;
}

const Screen& exitScreen()
{
    static const Screen screen = [] {
        ScriptedDisplay display;
        Console console(display);
        showExitScreen(console);
        return console.screen();
    }();
    return screen;
}

const Screen& regionMenu(const Region& region)
{
    static std::map<const Region*, Screen> screens;
    auto found = screens.find(&region);
    if (found == screens.end()) {
        found = screens
                    .emplace(&region, capture([&](Console& console) {
                                          Xoshiro256Random random;
                                          runRegionMenu(console, random, region);
                                      }).atKey)
                    .first;
    }
    return found->second;
}

const Capture& noEncounter(const SubArea& subArea)
{
    static std::map<const SubArea*, Capture> screens;
    auto found = screens.find(&subArea);
    if (found == screens.end()) {
        found = screens
                    .emplace(&subArea,
                             capture([&](Console& console) { showNoEncounterScreen(console, subArea); }))
                    .first;
    }
    return found->second;
}

Screen encounter(const SubArea& subArea, std::span<const Draw> draws)
{
    ReplayRandom replay;
    for (const Draw& draw : draws) {
        replay.push(draw.result);
    }
    const Screen screen =
        capture([&](Console& console) { showEncounterScreen(console, replay, subArea); }).atKey;
    check(replay.usedUp(), [&] { return "the encounter screen drew fewer numbers than the program did"; });
    check(std::equal(draws.begin(), draws.end(), replay.draws().begin(), replay.draws().end(),
                     [](const Draw& drawn, const ReplayRandom::Draw& again) {
                         return drawn.lo == again.lo && drawn.hi == again.hi;
                     }),
          [&] { return "the encounter screen drew over other ranges than the program did"; });
    return screen;
}

// What can be seen: every character, the colour it is drawn in, the
// background of every cell, and the cursor.
bool looksTheSame(const Screen& a, const Screen& b)
{
    if (a == b) {
        return true;  // the usual case, and quicker than a look at every cell
    }
    if (a.cursorColumn() != b.cursorColumn() || a.cursorRow() != b.cursorRow()) {
        return false;
    }
    for (int row = 1; row <= Screen::kRows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            // The blank under the cursor is judged as any other: how a screen
            // was reached may leave it in another foreground.
            if (!looksAlike(a.at(column, row), b.at(column, row), false)) {
                return false;
            }
        }
    }
    return true;
}

std::string describe(const Screen& screen)
{
    std::string text;
    for (int row = 1; row <= Screen::kRows; ++row) {
        text += "|" + screen.rowText(row) + "|\n";
    }
    return text;
}

// Where the program should be, following the rules from the keys it has
// read and the numbers it has drawn: each screen it shows must be exactly
// the one for that place, and nothing else, never one half drawn.
class Oracle final : public Display {
public:
    Oracle(KeySource& keys, FuzzRandom& random) : keys_(keys), random_(random) {}

    void show(const Screen& screen) override
    {
        settleSubArea();
        const Screen& expected = expectedScreen();
        if (!looksTheSame(screen, expected)) {
            // The no-encounter screen is shown once before its message, for the tone.
            const bool toneFrame = place_ == Place::NoEncounter && tones_ == 0 &&
                                   looksTheSame(screen, noEncounter(*subArea_).atTone);
            check(toneFrame, [&] {
                return "a screen the rules do not allow here:\n" + describe(screen) + "instead of:\n" +
                       describe(expected);
            });
        }
        shown_ = screen;
    }

    Key readKey(const Screen& screen) override
    {
        check(place_ != Place::Exited, [&] { return "a key read after the exit screen"; });
        check(looksTheSame(screen, shown_), [&] { return "a key read on a screen that was not shown"; });
        check(tones_ == (place_ == Place::NoEncounter ? 1 : 0),
              [&] { return "the tone sounded " + std::to_string(tones_) + " times on this screen"; });
        bool repaint = false;
        const std::optional<Key> key = keys_.next(repaint);
        if (repaint) {
            show(screen);  // as a display paints the screen again after a resize
        }
        if (!key) {
            throw InputEnded{};
        }
        move(*key);
        random_.draws.clear();
        tones_ = 0;
        return *key;
    }

    void playTone(int hertz, int milliseconds) override
    {
        check(place_ == Place::NoEncounter && hertz == 420 && milliseconds == 190,
              [&] { return "a tone out of place"; });
        check(looksTheSame(shown_, noEncounter(*subArea_).atTone),
              [&] { return "the tone over the wrong screen"; });
        ++tones_;
    }

    [[nodiscard]] bool exited() const { return place_ == Place::Exited; }

private:
    enum class Place { MainMenu, RegionMenu, ChoosingSubArea, NoEncounter, Encounter, Exited };

    // The key read on the current screen takes the program to its next place.
    void move(Key key)
    {
        switch (place_) {
        case Place::MainMenu:
            if (key == U'0') {
                place_ = Place::Exited;
            } else if (key < 0x80U && findRegion(static_cast<char>(key)) != nullptr) {
                region_ = findRegion(static_cast<char>(key));
                place_ = Place::RegionMenu;
            }
            break;
        case Place::RegionMenu:
            chooseOnRegionMenu(key);
            break;
        case Place::NoEncounter:
            place_ = key == U'l' ? Place::Encounter : Place::RegionMenu;  // l skips the check
            break;
        case Place::Encounter:
            if (key != U'l') {
                place_ = Place::RegionMenu;
            } else if (!subArea_->rerollSkipsCheck) {
                place_ = Place::ChoosingSubArea;
            }
            break;
        case Place::ChoosingSubArea:
        case Place::Exited:
            fail("a key read in the middle of a check");
        }
    }

    void chooseOnRegionMenu(Key key)
    {
        if (key == U'0') {
            place_ = Place::Exited;
            return;
        }
        for (const MenuLine& line : region_->menuLines) {
            if (line.isChoice() && static_cast<Key>(line.itemKey()) == key) {
                if (line.kind == MenuLineKind::Link) {
                    region_ = findRegion(line.opensRegion);
                } else {
                    subArea_ = &line.subArea;
                    place_ = Place::ChoosingSubArea;
                }
                return;
            }
        }
    }

    // After a sub-area is chosen (or l on an encounter), the first number
    // drawn is the check, 1 to 100 against the sub-area's chance.
    void settleSubArea()
    {
        if (place_ != Place::ChoosingSubArea) {
            return;
        }
        check(!random_.draws.empty() && random_.draws.front().lo == 1 && random_.draws.front().hi == 100,
              [&] { return "no check rolled for the sub-area"; });
        const bool meets = static_cast<int>(random_.draws.front().result) <= subArea_->encounterChance;
        random_.draws.erase(random_.draws.begin());
        place_ = meets ? Place::Encounter : Place::NoEncounter;
    }

    [[nodiscard]] const Screen& expectedScreen()
    {
        switch (place_) {
        case Place::MainMenu:
            return mainMenu();
        case Place::RegionMenu:
            return regionMenu(*region_);
        case Place::NoEncounter:
            return noEncounter(*subArea_).atKey;
        case Place::Encounter:
            return encounter_ = encounter(*subArea_, random_.draws);
        case Place::Exited:
            return exitScreen();
        case Place::ChoosingSubArea:
            break;
        }
        fail("no screen for an unsettled check");
    }

    KeySource& keys_;
    FuzzRandom& random_;
    Place place_ = Place::MainMenu;
    const Region* region_ = nullptr;
    const SubArea* subArea_ = nullptr;
    Screen shown_;
    Screen encounter_;  // the encounter screen drawn again from the same numbers
    int tones_ = 0;
};

}  // namespace

void checkProgram(Bytes input, const std::function<std::unique_ptr<KeySource>(Bytes&)>& makeKeys)
{
    const bool randomFromInput = (input[0] & 1U) == 0;
    Bytes rest = input.subspan(1);
    const std::unique_ptr<KeySource> keys = makeKeys(rest);
    FuzzRandom random(rest, randomFromInput);
    Oracle oracle(*keys, random);
    Console console(oracle);
    try {
        const int status = runProgram(console, random);
        check(status == 0 && oracle.exited(), [&] { return "the program ended without its exit screen"; });
    } catch (const InputEnded&) {
        check(!oracle.exited(), [&] { return "the keys ran out after the exit screen"; });
    }
}
