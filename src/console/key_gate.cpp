#include "console/key_gate.hpp"

namespace {

unsigned bit(KeyGate::Reason reason)
{
    return static_cast<unsigned>(reason);
}

}  // namespace

void KeyGate::hold(Reason reason)
{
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

bool KeyGate::admit() const
{
    return held_ == 0;
}
