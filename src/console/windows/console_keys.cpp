/*
 * Turns one Windows input record into the plain event that the key conversion takes. The checks at
 * compile time hold the plain codes equal to the console's, which lets consoleEvent copy key codes
 * and control-key bits straight across without a table. WindowsConsole calls it for each record it
 * reads and hands the results on in the same order.
 */
#include "console/windows/console_keys.hpp"

// The plain event's codes are the console's own.
static_assert(VirtualKey::kClear == VK_CLEAR && VirtualKey::kShift == VK_SHIFT &&
              VirtualKey::kControl == VK_CONTROL && VirtualKey::kMenu == VK_MENU &&
              VirtualKey::kCapital == VK_CAPITAL && VirtualKey::kEscape == VK_ESCAPE &&
              VirtualKey::kPrior == VK_PRIOR && VirtualKey::kNext == VK_NEXT && VirtualKey::kEnd == VK_END &&
              VirtualKey::kHome == VK_HOME && VirtualKey::kLeft == VK_LEFT && VirtualKey::kUp == VK_UP &&
              VirtualKey::kRight == VK_RIGHT && VirtualKey::kDown == VK_DOWN &&
              VirtualKey::kInsert == VK_INSERT && VirtualKey::kLeftWindows == VK_LWIN &&
              VirtualKey::kRightWindows == VK_RWIN && VirtualKey::kNumpad0 == VK_NUMPAD0 &&
              VirtualKey::kNumpad9 == VK_NUMPAD9 && VirtualKey::kF5 == VK_F5 &&
              VirtualKey::kNumLock == VK_NUMLOCK && VirtualKey::kScroll == VK_SCROLL &&
              VirtualKey::kLeftShift == VK_LSHIFT && VirtualKey::kRightShift == VK_RSHIFT &&
              VirtualKey::kLeftControl == VK_LCONTROL && VirtualKey::kRightControl == VK_RCONTROL &&
              VirtualKey::kLeftMenu == VK_LMENU && VirtualKey::kRightMenu == VK_RMENU);
// The control-key state is copied as a whole word, so each of these bits must match.
static_assert(ControlKeys::kRightAlt == RIGHT_ALT_PRESSED && ControlKeys::kLeftAlt == LEFT_ALT_PRESSED &&
              ControlKeys::kRightCtrl == RIGHT_CTRL_PRESSED && ControlKeys::kLeftCtrl == LEFT_CTRL_PRESSED &&
              ControlKeys::kShift == SHIFT_PRESSED && ControlKeys::kEnhancedKey == ENHANCED_KEY);

ConsoleEvent consoleEvent(const INPUT_RECORD& record)
{
    // A record of another type, such as mouse or focus, leaves this event as constructed, so every
    // record still yields one event.
    ConsoleEvent event;
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
        event.kind = ConsoleEvent::Kind::WindowSize;
    } else if (record.EventType == KEY_EVENT) {
        // Event is a union: KeyEvent may be read only once EventType says KEY_EVENT.
        const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
        event.kind = ConsoleEvent::Kind::Key;
        // Releases are passed on as well as presses, and a repeat count of 3 stays one event with
        // 3 in it.
        event.key = {.keyDown = key.bKeyDown != FALSE,
                     .repeatCount = key.wRepeatCount,
                     .virtualKey = key.wVirtualKeyCode,
                     .unit = static_cast<char16_t>(key.uChar.UnicodeChar),
                     .controlKeys = key.dwControlKeyState};
    }
    return event;
}
