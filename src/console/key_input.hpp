#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "console/display.hpp"

// The key bytes a display has read and not yet taken as keys, as every
// platform that reads bytes keeps them: read into room(), report what came
// with added(), and take() them key by key. The bytes held are taken as they
// stand (final) once nothing more can follow them: the input ended, the
// caller says the rest will not come (its wait ran out), or the buffer is
// full of one overlong sequence, which no key sends.
class KeyInput {
public:
    // The bytes held at once: more than any key sends. A sequence that fills
    // them without ending is taken as one key nobody lists.
    static constexpr std::size_t kBytes = 256;

    // The free room behind the bytes held, which are first moved to the
    // front so that the room is as large as it can be.
    [[nodiscard]] std::span<unsigned char> room();
    // count bytes were read into room(); more than it holds are not counted.
    void added(std::size_t count);

    // No more bytes will come: what is held is final.
    void end() { ended_ = true; }
    [[nodiscard]] bool ended() const { return ended_; }

    // How long the rest of a sequence is waited for before the bytes held
    // are taken as they stand: a lone Esc is a key of its own.
    static constexpr int kEscapeWaitMs = 30;

    // Bytes are held; after take() gave nothing, they begin a sequence
    // whose rest is awaited.
    [[nodiscard]] bool awaitingRest() const { return end_ > start_; }
    // How long fill() waits, in milliseconds: for the rest of a sequence
    // kEscapeWaitMs, otherwise until bytes come (-1).
    [[nodiscard]] int waitMs() const { return awaitingRest() ? kEscapeWaitMs : -1; }

    // Drops every byte held.
    void drop()
    {
        start_ = end_;
        putBack_.reset();
    }

    // A key taken that is to be taken again before any other (the one that
    // acts of those typed during the tone); drop() forgets it too.
    void putBack(Key key) { putBack_ = key; }

    // A key press's bytes, or part of them, read (see nextPressKey).
    void addedPress(std::size_t count, bool pressEnded)
    {
        added(count);
        pressEnded_ = pressEnded;
    }

    // The next key of the bytes held, or nothing while none is complete.
    // restWillNotCome makes the bytes held final, as the end of the input
    // does.
    [[nodiscard]] std::optional<Key> take(bool restWillNotCome);
    // The next key of key presses' bytes held (see nextPressKey), which are
    // whole where a press ended.
    [[nodiscard]] std::optional<Key> takePressed() { return take(pressEnded_); }

    // The next key that acts: takes the keys held, and reads more with
    // fill() while none is complete. fill() waits for bytes (for the rest of
    // a sequence, when awaitingRest(), only for a while) and is false when
    // that wait ran out with nothing read: what is held is then a key as it
    // stands. Keys taken while keysAct() is false are dropped. Throws
    // InputEnded once the input has ended and no key is left.
    template <typename Fill, typename KeysAct>
    [[nodiscard]] Key nextKey(Fill fill, KeysAct keysAct);

    // The next key of input that comes as key presses, each press's bytes
    // together (a browser's): the bytes held are complete where a press
    // ends, so no wait tells a lone Esc from an escape sequence.
    // readPress(room) waits for bytes, puts at most room's size of them
    // there (a press longer than that comes in parts) and gives how many,
    // and whether they end their press.
    template <typename ReadPress>
    [[nodiscard]] Key nextPressKey(ReadPress readPress);

private:
    std::array<unsigned char, kBytes> bytes_{};
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    bool pressEnded_ = true;  // the bytes held end where a key press's bytes end
    std::optional<Key> putBack_;
};

template <typename Fill, typename KeysAct>
Key KeyInput::nextKey(Fill fill, KeysAct keysAct)
{
    for (;;) {
        if (const auto key = take(false)) {
            if (keysAct()) {
                return *key;
            }
            continue;  // no key acts on a screen that is not shown
        }
        if (ended_) {
            throw InputEnded{};
        }
        if (!fill() && awaitingRest()) {
            const Key key = *take(true);  // nothing followed in time: a key of its own
            if (keysAct()) {
                return key;
            }
        }
    }
}

template <typename ReadPress>
Key KeyInput::nextPressKey(ReadPress readPress)
{
    for (;;) {
        if (const auto key = takePressed()) {
            return *key;
        }
        const auto [count, pressEnded] = readPress(room());
        addedPress(count, pressEnded);
    }
}
