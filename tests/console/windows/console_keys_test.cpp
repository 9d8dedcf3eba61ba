/*
 * Checks the translation of a console INPUT_RECORD to a ConsoleEvent, on records filled in by
 * hand. A key record must keep its fields, and the record's type alone must tell a window size
 * event from the others.
 */
#include "console/windows/console_keys.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ConsoleRecord, KeyEventKeepsWhatTheKeysDependOn)
{
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = FALSE;
    record.Event.KeyEvent.wRepeatCount = 3;
    record.Event.KeyEvent.wVirtualKeyCode = VK_MENU;
    // The first half of a surrogate pair: each half comes in a record of its own, so the unit must
    // pass through unchanged for a later step to join them.
    record.Event.KeyEvent.uChar.UnicodeChar = 0xD83D;
    record.Event.KeyEvent.dwControlKeyState = LEFT_ALT_PRESSED | ENHANCED_KEY;
    const ConsoleEvent event = consoleEvent(record);
    EXPECT_EQ(event.kind, ConsoleEvent::Kind::Key);
    EXPECT_FALSE(event.key.keyDown);
    EXPECT_EQ(event.key.repeatCount, 3);
    EXPECT_EQ(event.key.virtualKey, VirtualKey::kMenu);
    EXPECT_EQ(event.key.unit, char16_t{0xD83D});
    EXPECT_EQ(event.key.controlKeys, ControlKeys::kLeftAlt | ControlKeys::kEnhancedKey);
}

TEST(ConsoleRecord, WindowSizeAndOtherEventsAreToldApart)
{
    INPUT_RECORD record{};
    record.EventType = WINDOW_BUFFER_SIZE_EVENT;
    EXPECT_EQ(consoleEvent(record).kind, ConsoleEvent::Kind::WindowSize);
    record.EventType = MOUSE_EVENT;
    EXPECT_EQ(consoleEvent(record).kind, ConsoleEvent::Kind::Other);
    record.EventType = FOCUS_EVENT;
    EXPECT_EQ(consoleEvent(record).kind, ConsoleEvent::Kind::Other);
}

}  // namespace
