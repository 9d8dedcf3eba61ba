/*
 * Keeps the reasons for holding keys as bits of one mask, which admit() checks for each key.
 */
#include "console/key_gate.hpp"

namespace {

unsigned bit(KeyGate::Reason reason)
{
    return static_cast<unsigned>(reason);
}

}  // namespace

void KeyGate::hold(Reason reason)
{
    // Holding Tone again while it is held must not admit a second key.
    if (reason == Reason::Tone && !holds(reason)) {
        toneKeyAdmitted_ = false;
    }
    held_ |= bit(reason);
}

bool KeyGate::release(Reason reason)
{
    const bool held = holds(reason);
    held_ &= ~bit(reason);
    return held;
}

bool KeyGate::holds(Reason reason) const
{
    return (held_ & bit(reason)) != 0;
}

bool KeyGate::admit()
{
    // Tested first, so a key dropped here leaves the tone's one admission unused.
    if (holds(Reason::SmallWindow)) {
        return false;
    }
    if (holds(Reason::Tone)) {
        const bool first = !toneKeyAdmitted_;
        toneKeyAdmitted_ = true;
        return first;
    }
    return true;
}
