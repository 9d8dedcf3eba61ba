#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/display.hpp"
#include "console/screen.hpp"

// The one scripted display of the tests, the benchmarks and the fuzz
// target: keys come from a list, and what it keeps of what was shown is
// chosen by its Record. It needs no test library. Once the keys are used up
// a read ends the input (InputEnded), or gives the key named to follow them.
class ScriptedDisplay final : public Display {
public:
    struct Tone {
        int hertz;
        int milliseconds;
        Screen shown;  // the screen as it stood while the tone sounded
    };

    // What is kept. By default the screen last shown and every tone; a
    // benchmark keeps nothing, so that a key costs no more than the screen.
    struct Record {
        bool shown = true;       // the screen last shown, for shown()
        bool tones = true;       // every tone, for tones()
        bool everyShow = false;  // every screen show() was given, for everyShow()
        bool waitedOn = false;   // the screen each key was read on, for waitedOn()
    };

    explicit ScriptedDisplay(std::u32string_view keys = {}) : ScriptedDisplay(keys, Record{}) {}
    ScriptedDisplay(std::u32string_view keys, Record record, std::optional<Key> afterKeys = std::nullopt)
        : keys_(keys.begin(), keys.end()), record_(record), afterKeys_(afterKeys)
    {
    }

    void pushKeys(std::u32string_view keys) { keys_.insert(keys_.end(), keys.begin(), keys.end()); }

    void show(const Screen& screen) override
    {
        if (record_.shown) {
            shown_ = screen;
        }
        if (record_.everyShow) {
            everyShow_.push_back(screen);
        }
    }
    Key readKey(const Screen& screen) override
    {
        if (record_.shown) {
            shown_ = screen;
        }
        if (record_.waitedOn) {
            waitedOn_.push_back(screen);
        }
        ++keysRead_;
        if (keys_.empty()) {
            if (afterKeys_) {
                return *afterKeys_;
            }
            throw InputEnded{};
        }
        const Key key = keys_.front();
        keys_.pop_front();
        return key;
    }
    void playTone(int hertz, int milliseconds) override
    {
        if (record_.tones) {
            tones_.push_back({hertz, milliseconds, shown_});
        }
    }

    [[nodiscard]] const std::vector<Tone>& tones() const { return tones_; }
    [[nodiscard]] const Screen& shown() const { return shown_; }
    [[nodiscard]] const std::vector<Screen>& everyShow() const { return everyShow_; }
    [[nodiscard]] const std::vector<Screen>& waitedOn() const { return waitedOn_; }
    [[nodiscard]] int keysRead() const { return keysRead_; }
    // Every scripted key has been read.
    [[nodiscard]] bool usedUp() const { return keys_.empty(); }

private:
    std::deque<Key> keys_;
    Record record_;
    std::optional<Key> afterKeys_;
    std::vector<Tone> tones_;
    Screen shown_;
    std::vector<Screen> everyShow_;
    std::vector<Screen> waitedOn_;
    int keysRead_ = 0;
};
