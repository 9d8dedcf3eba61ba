#pragma once

#include <optional>

#include "console/display.hpp"

// Whether the keys a display reads act. A display holds its keys for a
// reason and lets go of them for that reason alone; while any reason holds
// them, keys taken are dropped, so that nothing happens on a screen the
// person cannot see or did not mean to answer. Each display asks admit() once
// for each key it takes, on every platform and on every way keys come in.
class KeyGate {
public:
    // One bit each, so that each reason is held and let go on its own.
    enum class Reason : unsigned {
        SmallWindow = 1U << 0U,  // the small-window notice is up: no key acts
        // The keys typed while the tone sounded (or ahead of it, not yet
        // taken) are being taken: the first acts, the rest are dropped.
        Tone = 1U << 1U,
    };

    void hold(Reason reason);
    // Lets go of the keys for reason; true when it held them.
    bool release(Reason reason);
    [[nodiscard]] bool holds(Reason reason) const;

    // The key just taken acts (true) or is dropped (false).
    [[nodiscard]] bool admit();

private:
    unsigned held_ = 0;
    bool toneKeyAdmitted_ = false;  // since Tone was last held
};

// The keys a person typed while the tone sounded, taken once it is over. The
// tone comes once the screen's bar and banner are shown, so the first of
// them was typed at a screen the person has seen and acts; the rest, a held
// key's repeats or a paste, would act on screens not yet seen, and are
// dropped (KeyGate::Reason::Tone). Every display calls this when its keys
// come from a person (a terminal, a console, a page); keys from a pipe or a
// file are a script, and are all kept.
//
// take() takes the next key the display holds, or nothing; readNow() reads
// what has come without waiting, false when nothing had; dropWaiting() drops
// the bytes or events the display holds and those its system still holds.
// Gives the key that acts, for the display to take again first; what was
// held of a key not yet whole stays, when no key acts before it.
template <typename Take, typename ReadNow, typename DropWaiting>
[[nodiscard]] std::optional<Key> takeKeysTypedDuringTone(KeyGate& gate, Take take, ReadNow readNow,
                                                         DropWaiting dropWaiting)
{
    gate.hold(KeyGate::Reason::Tone);
    std::optional<Key> acts;
    do {
        while (const std::optional<Key> key = take()) {
            if (gate.admit()) {
                acts = key;
            }
        }
    } while (readNow());
    gate.release(KeyGate::Reason::Tone);
    if (acts) {
        dropWaiting();
    }
    return acts;
}
