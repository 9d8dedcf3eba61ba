#include "console/console_events.hpp"

#include <algorithm>

namespace {

constexpr std::uint32_t kAlt = ControlKeys::kLeftAlt | ControlKeys::kRightAlt;
constexpr std::uint32_t kCtrl = ControlKeys::kLeftCtrl | ControlKeys::kRightCtrl;

bool isModifier(std::uint16_t virtualKey)
{
    switch (virtualKey) {
    case VirtualKey::kShift:
    case VirtualKey::kControl:
    case VirtualKey::kMenu:
    case VirtualKey::kLeftShift:
    case VirtualKey::kRightShift:
    case VirtualKey::kLeftControl:
    case VirtualKey::kRightControl:
    case VirtualKey::kLeftMenu:
    case VirtualKey::kRightMenu:
    case VirtualKey::kCapital:
    case VirtualKey::kNumLock:
    case VirtualKey::kScroll:
    case VirtualKey::kLeftWindows:
    case VirtualKey::kRightWindows:
        return true;
    default:
        return false;
    }
}

// The keypad's digit keys, with Num Lock on or off. With Num Lock off they
// are the cursor keys of the keypad, told from the arrow block's own by the
// missing enhanced-key flag.
bool isKeypadDigit(const ConsoleKeyEvent& event)
{
    const std::uint16_t key = event.virtualKey;
    if (key >= VirtualKey::kNumpad0 && key <= VirtualKey::kNumpad9) {
        return true;
    }
    if ((event.controlKeys & ControlKeys::kEnhancedKey) != 0) {
        return false;
    }
    switch (key) {
    case VirtualKey::kInsert:
    case VirtualKey::kEnd:
    case VirtualKey::kDown:
    case VirtualKey::kNext:
    case VirtualKey::kLeft:
    case VirtualKey::kClear:
    case VirtualKey::kRight:
    case VirtualKey::kHome:
    case VirtualKey::kUp:
    case VirtualKey::kPrior:
        return true;
    default:
        return false;
    }
}

// UTF-16 carries a character beyond U+FFFF as a high surrogate followed by
// a low one.
constexpr char16_t kFirstHighSurrogate = 0xD800U;
constexpr char16_t kLastHighSurrogate = 0xDBFFU;
constexpr char16_t kFirstLowSurrogate = 0xDC00U;
constexpr char16_t kLastLowSurrogate = 0xDFFFU;

bool isHighSurrogate(char16_t unit)
{
    return unit >= kFirstHighSurrogate && unit <= kLastHighSurrogate;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= kFirstLowSurrogate && unit <= kLastLowSurrogate;
}

}  // namespace

void ConsoleKeys::take(const ConsoleKeyEvent& event, std::deque<Key>& keys)
{
    // Esc types ESC, as a terminal sends it, also from a console that gives
    // the key without its character (Wine's does).
    const bool escape = event.virtualKey == VirtualKey::kEscape && event.unit == 0;
    const char16_t unit = escape ? char16_t{0x1B} : event.unit;
    const bool altHeld = (event.controlKeys & kAlt) != 0;
    const bool ctrlHeld = (event.controlKeys & kCtrl) != 0;
    if (!event.keyDown) {
        // Alt released after keypad digits: the character they composed.
        if (event.virtualKey == VirtualKey::kMenu && unit != 0) {
            character(unit, 1, keys);
        }
        return;
    }
    if (isModifier(event.virtualKey)) {
        return;
    }
    if (altHeld && !ctrlHeld && unit == 0 && isKeypadDigit(event)) {
        return;  // part of a character composed with Alt
    }
    const unsigned count = std::max<unsigned>(1U, event.repeatCount);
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

void ConsoleKeys::character(char16_t unit, unsigned count, std::deque<Key>& keys)
{
    if (highSurrogate_ != 0) {
        const char16_t high = highSurrogate_;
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

bool ConsoleKeys::takeAll(std::span<const ConsoleEvent> events, std::deque<Key>& keys)
{
    bool resized = false;
    for (const ConsoleEvent& event : events) {
        if (event.kind == ConsoleEvent::Kind::Key) {
            take(event.key, keys);
        } else if (event.kind == ConsoleEvent::Kind::WindowSize) {
            resized = true;
        }
    }
    return resized;
}
