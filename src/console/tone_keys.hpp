#pragma once

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <utility>

#include "console/display.hpp"
#include "console/key_input.hpp"

// Keys typed while the tone sounds. The tone comes once the screen's bar and
// banner are shown, so the first key typed meanwhile (or typed ahead of it
// and not yet taken) was typed at a screen the user has seen and acts; the
// rest, a held key's repeats or a paste, would act on screens not yet seen,
// and are dropped. Every platform's display applies this rule when its keys
// come from a person (a terminal, a console, a page) and a tone has ended,
// by one of these, for the form its keys are held in. Keys from a pipe or a
// file are a script, and are all kept.

// Bytes, as a terminal gives them: readNow() reads what has come without
// waiting, false when nothing had; dropWaiting() drops what is still waiting
// to be read.
template <typename ReadNow, typename DropWaiting>
void keepFirstKeyTyped(KeyInput& input, ReadNow readNow, DropWaiting dropWaiting)
{
    while (!input.keepFirstKey(false)) {
        if (!readNow()) {
            return;  // only the beginning of one key: nothing else was typed
        }
    }
    dropWaiting();
}

// Key presses, each press's bytes together, as a page gives them:
// readPressNow(room) reads the next press (or part of it) without waiting,
// as nextPressKey's readPress does, or gives nothing when none is waiting.
template <typename ReadPressNow>
void keepFirstPressedKeyTyped(KeyInput& input, ReadPressNow readPressNow)
{
    while (!input.keepFirstPressedKey()) {
        const std::optional<std::pair<std::size_t, bool>> read = readPressNow(input.room());
        if (!read) {
            return;
        }
        input.addedPress(read->first, read->second);
    }
    std::array<unsigned char, KeyInput::kBytes> dropped{};
    while (readPressNow(std::span(dropped))) {
    }
}

// Keys, as the Windows console's events give them: readNow() appends the
// keys of the events that have come without waiting, false when none had;
// dropWaiting() drops the events still waiting.
template <typename ReadNow, typename DropWaiting>
void keepFirstKeyTyped(std::deque<Key>& keys, ReadNow readNow, DropWaiting dropWaiting)
{
    while (keys.empty()) {
        if (!readNow()) {
            return;
        }
    }
    keys.resize(1);
    dropWaiting();
}
