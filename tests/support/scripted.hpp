#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "console/console.hpp"
#include "console/random_source.hpp"
#include "console/screen.hpp"

// A display whose keys come from a script and which records what was shown
// and every tone, with the screen as it stood while the tone sounded.
class ScriptedDisplay final : public Display {
public:
    struct Tone {
        int hertz;
        int milliseconds;
        Screen shown;
    };

    explicit ScriptedDisplay(std::u32string keys = {}) : keys_(keys.begin(), keys.end()) {}

    void pushKeys(std::u32string_view keys) { keys_.insert(keys_.end(), keys.begin(), keys.end()); }

    void show(const Screen& screen) override { shown_ = screen; }
    Key readKey(const Screen& screen) override
    {
        shown_ = screen;
        ++keysRead_;
        if (keys_.empty()) {
            throw InputEnded{};
        }
        const Key key = keys_.front();
        keys_.pop_front();
        return key;
    }
    void playTone(int hertz, int milliseconds) override { tones_.push_back({hertz, milliseconds, shown_}); }

    [[nodiscard]] const std::vector<Tone>& tones() const { return tones_; }
    [[nodiscard]] const Screen& shown() const { return shown_; }
    [[nodiscard]] int keysRead() const { return keysRead_; }

private:
    std::deque<Key> keys_;
    std::vector<Tone> tones_;
    Screen shown_;
    int keysRead_ = 0;
};

// The screen a run waits on once it has read the given keys: the one shown
// when it asks for a key more, which ends the run (InputEnded). Drawn by the
// program's own code into the screen model; the run is called with a console
// on a ScriptedDisplay and random.
template <typename Run>
Screen screenWaitedOn(RandomSource& random, Run run, std::u32string keys = {})
{
    ScriptedDisplay display(std::move(keys));
    Console console(display);
    try {
        run(console, random);
    } catch (const InputEnded&) {
    }
    return display.shown();
}

// A random source that hands out scripted results, each checked against the
// range it was drawn for. Draws past the script fail the test and give the
// lowest value of the range.
class ScriptedRandom final : public RandomSource {
public:
    struct Draw {
        std::uint32_t lo;
        std::uint32_t hi;
    };

    ScriptedRandom(std::initializer_list<std::uint32_t> results = {}) : results_(results) {}

    void push(std::uint32_t result) { results_.push_back(result); }

    std::uint32_t below(std::uint32_t n) override { return take(0, n == 0 ? 0 : n - 1); }
    std::uint32_t roll(std::uint32_t n) override { return take(1, n); }
    std::uint32_t between(std::uint32_t lo, std::uint32_t hi) override { return take(lo, hi); }

    // Every draw so far, as the inclusive range it was drawn from.
    [[nodiscard]] const std::vector<Draw>& draws() const { return draws_; }
    [[nodiscard]] std::size_t remaining() const { return results_.size(); }

private:
    std::uint32_t take(std::uint32_t lo, std::uint32_t hi)
    {
        draws_.push_back({lo, hi});
        if (results_.empty()) {
            ADD_FAILURE() << "draw " << draws_.size() << " over " << lo << "-" << hi << " is not scripted";
            return lo;
        }
        const std::uint32_t result = results_.front();
        results_.pop_front();
        EXPECT_TRUE(lo <= result && result <= hi)
            << "scripted " << result << " for a draw over " << lo << "-" << hi;
        return result;
    }

    std::deque<std::uint32_t> results_;
    std::vector<Draw> draws_;
};

// The text of a screen row without its trailing blanks.
inline std::string trimmedRow(const Screen& screen, int row)
{
    std::string text = screen.rowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Rows first..last of a screen, trailing blanks removed.
inline std::vector<std::string> rows(const Screen& screen, int first = 1, int last = Screen::kRows)
{
    std::vector<std::string> out;
    for (int row = first; row <= last; ++row) {
        out.push_back(trimmedRow(screen, row));
    }
    return out;
}
