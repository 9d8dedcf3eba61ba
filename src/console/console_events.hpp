#pragma once

#include <cstdint>
#include <deque>
#include <span>

#include "console/display.hpp"

// A Windows console's input events as plain data, and the keys they give.
// Only the fields the keys depend on are kept, with the console's own values,
// so that the conversion runs (and is tested and fuzzed) on every platform;
// the Windows part fills these from the console's records.

// The virtual key codes the conversion tells apart.
struct VirtualKey {
    static constexpr std::uint16_t kClear = 0x0C;
    static constexpr std::uint16_t kShift = 0x10;
    static constexpr std::uint16_t kControl = 0x11;
    static constexpr std::uint16_t kMenu = 0x12;  // Alt
    static constexpr std::uint16_t kCapital = 0x14;
    static constexpr std::uint16_t kEscape = 0x1B;
    static constexpr std::uint16_t kPrior = 0x21;
    static constexpr std::uint16_t kNext = 0x22;
    static constexpr std::uint16_t kEnd = 0x23;
    static constexpr std::uint16_t kHome = 0x24;
    static constexpr std::uint16_t kLeft = 0x25;
    static constexpr std::uint16_t kUp = 0x26;
    static constexpr std::uint16_t kRight = 0x27;
    static constexpr std::uint16_t kDown = 0x28;
    static constexpr std::uint16_t kInsert = 0x2D;
    static constexpr std::uint16_t kLeftWindows = 0x5B;
    static constexpr std::uint16_t kRightWindows = 0x5C;
    static constexpr std::uint16_t kNumpad0 = 0x60;
    static constexpr std::uint16_t kNumpad9 = 0x69;
    static constexpr std::uint16_t kF5 = 0x74;
    static constexpr std::uint16_t kNumLock = 0x90;
    static constexpr std::uint16_t kScroll = 0x91;
    static constexpr std::uint16_t kLeftShift = 0xA0;
    static constexpr std::uint16_t kRightShift = 0xA1;
    static constexpr std::uint16_t kLeftControl = 0xA2;
    static constexpr std::uint16_t kRightControl = 0xA3;
    static constexpr std::uint16_t kLeftMenu = 0xA4;
    static constexpr std::uint16_t kRightMenu = 0xA5;
};

// The modifier and lock state an event carries.
struct ControlKeys {
    static constexpr std::uint32_t kRightAlt = 0x0001;
    static constexpr std::uint32_t kLeftAlt = 0x0002;
    static constexpr std::uint32_t kRightCtrl = 0x0004;
    static constexpr std::uint32_t kLeftCtrl = 0x0008;
    static constexpr std::uint32_t kShift = 0x0010;
    static constexpr std::uint32_t kEnhancedKey = 0x0100;
};

struct ConsoleKeyEvent {
    bool keyDown = true;
    std::uint16_t repeatCount = 1;
    std::uint16_t virtualKey = 0;
    char16_t unit = 0;  // the UTF-16 unit the key types, 0 for none
    std::uint32_t controlKeys = 0;
};

struct ConsoleEvent {
    enum class Kind { Key, WindowSize, Other };  // Other: mouse, focus, menu
    Kind kind = Kind::Other;
    ConsoleKeyEvent key;  // for Kind::Key
};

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
    void take(const ConsoleKeyEvent& event, std::deque<Key>& keys);
    // Appends what each event gives, in turn; true when one of them says
    // the window's size changed.
    bool takeAll(std::span<const ConsoleEvent> events, std::deque<Key>& keys);

private:
    void character(char16_t unit, unsigned count, std::deque<Key>& keys);

    char16_t highSurrogate_ = 0;  // the first half of a pair, waiting for the second
};
