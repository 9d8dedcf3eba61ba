#pragma once

#include <windows.h>
#include <deque>

#include "console/display.hpp"

// Turns the console's key events into key presses as the POSIX terminal
// gives them: one press, one key.
//
// - A character is one key; a UTF-16 surrogate pair is joined into one key,
//   and a surrogate without its other half is one unlisted key. Esc is the
//   key ESC (0x1B), as a lone ESC from a terminal is.
// - A key that types no character (an arrow, a function key) and Alt with a
//   key are one kUnlistedKey each. AltGr (right Alt with Ctrl) types the
//   character of the keyboard's layout.
// - Key releases and modifier keys on their own (Shift, Ctrl, Alt, the locks,
//   the Windows keys) are no key at all, and neither are the keypad digits
//   typed with Alt held: the console composes them into one character, given
//   when Alt is released.
// - A key held down repeats: a repeat count of n is n key presses.
class ConsoleKeys {
public:
    // Appends to keys what the event gives.
    void take(const KEY_EVENT_RECORD& event, std::deque<Key>& keys);

private:
    void character(WCHAR unit, unsigned count, std::deque<Key>& keys);

    WCHAR highSurrogate_ = 0;  // the first half of a pair, waiting for the second
};
