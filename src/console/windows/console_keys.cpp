#include "console/windows/console_keys.hpp"

#include <algorithm>

namespace {

constexpr DWORD kAlt = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;
constexpr DWORD kCtrl = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;

bool isModifier(WORD virtualKey)
{
    switch (virtualKey) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
    case VK_LWIN:
    case VK_RWIN:
        return true;
    default:
        return false;
    }
}

// The keypad's digit keys, with Num Lock on or off. With Num Lock off they
// are the cursor keys of the keypad, told from the arrow block's own by the
// missing enhanced-key flag.
bool isKeypadDigit(const KEY_EVENT_RECORD& event)
{
    const WORD key = event.wVirtualKeyCode;
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) {
        return true;
    }
    if ((event.dwControlKeyState & ENHANCED_KEY) != 0) {
        return false;
    }
    switch (key) {
    case VK_INSERT:
    case VK_END:
    case VK_DOWN:
    case VK_NEXT:
    case VK_LEFT:
    case VK_CLEAR:
    case VK_RIGHT:
    case VK_HOME:
    case VK_UP:
    case VK_PRIOR:
        return true;
    default:
        return false;
    }
}

// UTF-16 carries a character beyond U+FFFF as a high surrogate followed by
// a low one.
constexpr WCHAR kFirstHighSurrogate = 0xD800U;
constexpr WCHAR kLastHighSurrogate = 0xDBFFU;
constexpr WCHAR kFirstLowSurrogate = 0xDC00U;
constexpr WCHAR kLastLowSurrogate = 0xDFFFU;

bool isHighSurrogate(WCHAR unit)
{
    return unit >= kFirstHighSurrogate && unit <= kLastHighSurrogate;
}

bool isLowSurrogate(WCHAR unit)
{
    return unit >= kFirstLowSurrogate && unit <= kLastLowSurrogate;
}

}  // namespace

void ConsoleKeys::take(const KEY_EVENT_RECORD& event, std::deque<Key>& keys)
{
    // Esc types ESC, as a terminal sends it, also from a console that gives
    // the key without its character (Wine's does).
    const bool escape = event.wVirtualKeyCode == VK_ESCAPE && event.uChar.UnicodeChar == 0;
    const WCHAR unit = escape ? static_cast<WCHAR>(0x1B) : event.uChar.UnicodeChar;
    const bool altHeld = (event.dwControlKeyState & kAlt) != 0;
    const bool ctrlHeld = (event.dwControlKeyState & kCtrl) != 0;
    if (event.bKeyDown == FALSE) {
        // Alt released after keypad digits: the character they composed.
        if (event.wVirtualKeyCode == VK_MENU && unit != 0) {
            character(unit, 1, keys);
        }
        return;
    }
    if (isModifier(event.wVirtualKeyCode)) {
        return;
    }
    if (altHeld && !ctrlHeld && unit == 0 && isKeypadDigit(event)) {
        return;  // part of a character composed with Alt
    }
    const unsigned count = std::max<unsigned>(1U, event.wRepeatCount);
    if (unit == 0 || (altHeld && !ctrlHeld)) {
        if (highSurrogate_ != 0) {
            highSurrogate_ = 0;
            keys.push_back(kUnlistedKey);
        }
        keys.insert(keys.end(), count, kUnlistedKey);
        return;
    }
    character(unit, count, keys);
}

void ConsoleKeys::character(WCHAR unit, unsigned count, std::deque<Key>& keys)
{
    if (highSurrogate_ != 0) {
        const WCHAR high = highSurrogate_;
        highSurrogate_ = 0;
        if (isLowSurrogate(unit)) {
            const Key joined = 0x10000U + ((static_cast<Key>(high) - kFirstHighSurrogate) << 10U) +
                               (static_cast<Key>(unit) - kFirstLowSurrogate);
            keys.push_back(joined);
            return;
        }
        keys.push_back(kUnlistedKey);  // a first half that no second half followed
    }
    if (isHighSurrogate(unit)) {
        highSurrogate_ = unit;
        return;
    }
    if (isLowSurrogate(unit)) {
        keys.push_back(kUnlistedKey);
        return;
    }
    keys.insert(keys.end(), count, static_cast<Key>(unit));
}
