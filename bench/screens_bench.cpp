// Benchmarks of the work done for one key: drawing each kind of screen into
// the screen model, painting frames from the model, finding a table row, and
// a key handled and its screen painted. The displays here show nothing and
// sound nothing, so the screens' own procedures are what is measured.

#include <array>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/program.hpp"
#include "bench_support.hpp"
#include "console/console.hpp"
#include "screens/main_menu.hpp"
#include "screens/pick_entry.hpp"
#include "screens/region_menu.hpp"
#include "screens/sub_area_flow.hpp"

namespace {

// Hands out keys from a cycle while the benchmark runs, one iteration per key,
// then '0', which leaves every menu. Painting is optional: with it, every
// shown screen is turned into a frame the way the terminal does.
class LoopDisplay final : public Display {
public:
    LoopDisplay(benchmark::State& state, std::vector<Key> cycle, bool painting)
        : state_(state), cycle_(std::move(cycle)), painting_(painting)
    {
        frame_.reserve(32 * 1024);
    }

    void show(const Screen& screen) override
    {
        if (painting_) {
            frame_.clear();
            painter_.paint(screen, frame_);
            bytes_ += finished_ ? 0 : frame_.size();
            benchmark::DoNotOptimize(frame_.data());
        }
    }
    Key readKey(const Screen& screen) override
    {
        benchmark::DoNotOptimize(&screen);
        // Once the benchmark is over, '0' until the procedure returns: on a
        // sub-area's screen it goes back to the menu, where it ends.
        if (finished_ || !state_.KeepRunning()) {
            finished_ = true;
            return U'0';
        }
        if (keys_ == 0) {
            bytes_ = 0;  // the frame before the first key is no key's
        }
        ++keys_;
        const Key key = cycle_[next_];
        next_ = (next_ + 1) % cycle_.size();
        return key;
    }
    void playTone(int, int) override {}

    void report() const
    {
        if (painting_ && keys_ > 0) {
            state_.counters["bytes/key"] = static_cast<double>(bytes_) / static_cast<double>(keys_);
        }
    }

private:
    benchmark::State& state_;
    std::vector<Key> cycle_;
    std::size_t next_ = 0;
    bool painting_;
    FramePainter painter_;
    std::string frame_;
    std::size_t bytes_ = 0;
    std::size_t keys_ = 0;
    bool finished_ = false;
};

template <class Draw>
Screen atFirstKey(Draw draw)
{
    // The screen as it stood when the first key was read; every key is '0'.
    ScriptedDisplay display({}, {.shown = false, .tones = false, .waitedOn = true}, U'0');
    Console console(display);
    draw(console);
    return display.waitedOn().front();
}

const Region& mirkwood()
{
    return *findRegion('c');
}

const SubArea& aroundDolGuldur()
{
    return subAreaOf('c', 'b');
}

// Drawing into the screen model: an unlisted key on a menu draws it again.

void mainMenu(benchmark::State& state)
{
    LoopDisplay display(state, {U'x'}, false);
    Console console(display);
    Xoshiro256Random random(1);
    runMainMenu(console, random);
}
BENCHMARK(mainMenu)->Name("Draw/MainMenu");

void regionMenu(benchmark::State& state)
{
    const Region& region = kRegions[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(region.mainMenuLabel));
    LoopDisplay display(state, {U'x'}, false);
    Console console(display);
    Xoshiro256Random random(1);
    runRegionMenu(console, random, region);
}
BENCHMARK(regionMenu)->Name("Draw/RegionMenu")->DenseRange(0, 9);

void noEncounterScreen(benchmark::State& state)
{
    ScriptedDisplay display({}, bench::kKeepNothing, U'0');
    Console console(display);
    for (auto _ : state) {
        benchmark::DoNotOptimize(showNoEncounterScreen(console, aroundDolGuldur()));
    }
}
BENCHMARK(noEncounterScreen)->Name("Draw/NoEncounterScreen");

void encounterScreenLongestEntry(benchmark::State& state)
{
    const bench::EntryChoice longest = bench::longestEntry();
    state.SetLabel(std::string(longest.entry->key) + ", " + std::to_string(longest.cells) + " cells");
    auto random = bench::replayAgainAndAgain();
    longest.script(random);
    ScriptedDisplay display({}, bench::kKeepNothing, U'0');
    Console console(display);
    for (auto _ : state) {
        benchmark::DoNotOptimize(showEncounterScreen(console, random, *longest.subArea));
    }
}
BENCHMARK(encounterScreenLongestEntry)->Name("Draw/EncounterScreenLongestEntry");

// The screens of the walk main menu, Mirkwood c, Around Dol Guldur b, l, 0,
// and encounter screens with the longest entry and with another one.
struct Screens {
    Screen mainMenu;
    Screen mirkwood;
    Screen noEncounter;
    Screen encounter;
    Screen longestEntry;
    Screen otherEntry;
};

const Screens& screens()
{
    static const Screens made = [] {
        Screens s;
        Xoshiro256Random random(3);
        s.mainMenu = atFirstKey([&](Console& c) { runMainMenu(c, random); });
        s.mirkwood = atFirstKey([&](Console& c) { runRegionMenu(c, random, mirkwood()); });
        s.noEncounter = atFirstKey([&](Console& c) { showNoEncounterScreen(c, aroundDolGuldur()); });
        s.encounter = atFirstKey([&](Console& c) { showEncounterScreen(c, random, aroundDolGuldur()); });
        const bench::EntryChoice longest = bench::longestEntry();
        auto replay = bench::replayAgainAndAgain();
        longest.script(replay);
        s.longestEntry = atFirstKey([&](Console& c) { showEncounterScreen(c, replay, *longest.subArea); });
        s.otherEntry = atFirstKey([&](Console& c) { showEncounterScreen(c, random, *longest.subArea); });
        return s;
    }();
    return made;
}

struct NamedScreen {
    const char* name;
    const Screen Screens::*screen;
};

constexpr std::array<NamedScreen, 4> kFullFrames{{
    {"MainMenu", &Screens::mainMenu},
    {"Mirkwood", &Screens::mirkwood},
    {"NoEncounter", &Screens::noEncounter},
    {"LongestEntry", &Screens::longestEntry},
}};

// Painting: a whole frame on a terminal in an unknown state.
void paintFullFrame(benchmark::State& state)
{
    const NamedScreen& named = kFullFrames[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(named.name);
    const Screen& screen = screens().*named.screen;
    FramePainter painter;
    std::string frame;
    frame.reserve(32 * 1024);
    for (auto _ : state) {
        painter.invalidate();
        frame.clear();
        painter.paint(screen, frame);
        benchmark::DoNotOptimize(frame.data());
    }
    state.counters["bytes"] = static_cast<double>(frame.size());
}
BENCHMARK(paintFullFrame)->Name("Paint/FullFrame")->DenseRange(0, kFullFrames.size() - 1);

struct Transition {
    const char* name;
    const Screen Screens::*from;
    const Screen Screens::*to;
};

constexpr std::array<Transition, 5> kTransitions{{
    {"MainMenu-c-Mirkwood", &Screens::mainMenu, &Screens::mirkwood},
    {"Mirkwood-b-NoEncounter", &Screens::mirkwood, &Screens::noEncounter},
    {"NoEncounter-l-Encounter", &Screens::noEncounter, &Screens::encounter},
    {"Encounter-0-Mirkwood", &Screens::encounter, &Screens::mirkwood},
    {"LongestEntry-l-OtherEntry", &Screens::longestEntry, &Screens::otherEntry},
}};

// Painting: the frame after one key. The two screens take turns, so every
// iteration paints one frame from the other screen.
void paintFrameAfterKey(benchmark::State& state)
{
    const Transition& transition = kTransitions[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(transition.name);
    const Screen& from = screens().*transition.from;
    const Screen& to = screens().*transition.to;
    FramePainter painter;
    std::string frame;
    frame.reserve(32 * 1024);
    painter.paint(from, frame);
    frame.clear();
    painter.paint(to, frame);
    state.counters["bytes"] = static_cast<double>(frame.size());
    bool forward = false;
    for (auto _ : state) {
        frame.clear();
        painter.paint(forward ? to : from, frame);
        benchmark::DoNotOptimize(frame.data());
        forward = !forward;
    }
}
BENCHMARK(paintFrameAfterKey)->Name("Paint/FrameAfterKey")->DenseRange(0, kTransitions.size() - 1);

// findRow and pickEntry: every roll of every sub-area's table in turn.
void findRowAndPickEntry(benchmark::State& state)
{
    std::vector<const EncounterTable*> tables;
    for (const Region& region : kRegions) {
        for (const MenuLine& line : region.menuLines) {
            if (line.kind == MenuLineKind::Item) {
                tables.push_back(&line.subArea.table);
            }
        }
    }
    Xoshiro256Random random(5);
    std::size_t table = 0;
    int roll = 1;
    for (auto _ : state) {
        const EncounterTable& current = *tables[table];
        const TableRow* row = findRow(current.rows, roll);
        if (row != nullptr && row->target.secondaryRoll != nullptr) {
            benchmark::DoNotOptimize(&pickEntry(*row->target.secondaryRoll, random));
        } else {
            benchmark::DoNotOptimize(row);
        }
        if (++roll > current.rollSize) {
            roll = 1;
            table = (table + 1) % tables.size();
        }
    }
}
BENCHMARK(findRowAndPickEntry)->Name("Lookup/FindRowAndPickEntry");

// A key handled and its screen painted, as the program does for every key.

void keyOnMainMenu(benchmark::State& state)
{
    LoopDisplay display(state, {U'x'}, true);
    Console console(display);
    Xoshiro256Random random(1);
    runMainMenu(console, random);
    display.report();
}
BENCHMARK(keyOnMainMenu)->Name("KeyAndPaint/MainMenuUnlistedKey");

void keyIntoSubAreaAndBack(benchmark::State& state)
{
    LoopDisplay display(state, {U'b', U'l', U'x'}, true);
    Console console(display);
    Xoshiro256Random random(1);
    runRegionMenu(console, random, mirkwood());
    display.report();
}
BENCHMARK(keyIntoSubAreaAndBack)->Name("KeyAndPaint/MirkwoodBThenLThenBack");

void rerollAtWaterhole(benchmark::State& state)
{
    LoopDisplay display(state, {U'l'}, true);
    Console console(display);
    Xoshiro256Random random(1);
    runSubArea(console, random, subAreaOf('h', 'f'));
    display.report();
}
BENCHMARK(rerollAtWaterhole)->Name("KeyAndPaint/WaterholeReroll");

}  // namespace

BENCHMARK_MAIN();
