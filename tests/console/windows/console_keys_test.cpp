#include "console/windows/console_keys.hpp"
#include "support/case_names.hpp"

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr DWORD kLeftAlt = LEFT_ALT_PRESSED;
constexpr DWORD kAltGr = RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED;

KEY_EVENT_RECORD press(WORD virtualKey, WCHAR unit, DWORD state = 0, WORD repeat = 1)
{
    KEY_EVENT_RECORD event{};
    event.bKeyDown = TRUE;
    event.wRepeatCount = repeat;
    event.wVirtualKeyCode = virtualKey;
    event.uChar.UnicodeChar = unit;
    event.dwControlKeyState = state;
    return event;
}

KEY_EVENT_RECORD release(WORD virtualKey, WCHAR unit, DWORD state = 0)
{
    KEY_EVENT_RECORD event = press(virtualKey, unit, state);
    event.bKeyDown = FALSE;
    return event;
}

struct KeyCase {
    std::string name;
    std::vector<KEY_EVENT_RECORD> events;
    std::vector<Key> keys;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& keyCase)
{
    return out << keyCase.name;
}

const Key U = kUnlistedKey;

const KeyCase kKeyCases[] = {
    {"letter_pressed_and_released", {press('C', L'c'), release('C', L'c')}, {U'c'}},
    {"shift_alone_is_no_key", {press(VK_SHIFT, 0, SHIFT_PRESSED), release(VK_SHIFT, 0)}, {}},
    {"shifted_letter",
     {press(VK_SHIFT, 0, SHIFT_PRESSED), press('C', L'C', SHIFT_PRESSED), release('C', L'C', SHIFT_PRESSED),
      release(VK_SHIFT, 0)},
     {U'C'}},
    {"locks_and_windows_keys_are_no_key",
     {press(VK_CAPITAL, 0), press(VK_NUMLOCK, 0), press(VK_SCROLL, 0), press(VK_LWIN, 0), press(VK_RWIN, 0),
      press(VK_CONTROL, 0, LEFT_CTRL_PRESSED), press(VK_MENU, 0, kLeftAlt)},
     {}},
    {"digit_and_enter_and_escape",
     {press('0', L'0'), press(VK_RETURN, L'\r'), press(VK_ESCAPE, 0x1B)},
     {U'0', U'\r', 0x1BU}},
    {"escape_given_without_its_character", {press(VK_ESCAPE, 0), release(VK_ESCAPE, 0)}, {0x1BU}},
    {"letter_beyond_ascii", {press(0, 0x00E9)}, {0x00E9U}},
    {"arrow_is_one_unlisted_key", {press(VK_UP, 0, ENHANCED_KEY), release(VK_UP, 0, ENHANCED_KEY)}, {U}},
    {"function_key_is_one_unlisted_key", {press(VK_F5, 0)}, {U}},
    {"alt_with_a_letter_is_one_unlisted_key",
     {press(VK_MENU, 0, kLeftAlt), press('C', L'c', kLeftAlt), release('C', L'c', kLeftAlt),
      release(VK_MENU, 0)},
     {U}},
    {"right_alt_with_a_letter_is_unlisted_too", {press('C', L'c', RIGHT_ALT_PRESSED)}, {U}},
    {"altgr_types_the_layouts_character", {press('Q', L'@', kAltGr)}, {U'@'}},
    {"ctrl_with_a_letter_is_its_control_character", {press('A', 0x01, LEFT_CTRL_PRESSED)}, {0x01U}},
    {"surrogate_pair_is_one_key", {press(0, 0xD83D), press(0, 0xDE00)}, {0x1F600U}},
    {"surrogate_pair_split_by_releases",
     {press(0, 0xD83D), release(0, 0xD83D), press(0, 0xDE00), release(0, 0xDE00)},
     {0x1F600U}},
    {"lone_second_half_is_unlisted", {press(0, 0xDE00), press('A', L'a')}, {U, U'a'}},
    {"first_half_without_second_is_unlisted", {press(0, 0xD83D), press('A', L'a')}, {U, U'a'}},
    {"first_half_before_an_arrow_is_unlisted", {press(0, 0xD83D), press(VK_LEFT, 0, ENHANCED_KEY)}, {U, U}},
    {"repeat_count_is_that_many_presses", {press('X', L'x', 0, 3)}, {U'x', U'x', U'x'}},
    {"repeated_arrow", {press(VK_DOWN, 0, ENHANCED_KEY, 2)}, {U, U}},
    {"alt_and_keypad_digits_compose_one_character",
     {press(VK_MENU, 0, kLeftAlt), press(VK_NUMPAD2, 0, kLeftAlt), release(VK_NUMPAD2, 0, kLeftAlt),
      press(VK_NUMPAD3, 0, kLeftAlt), press(VK_NUMPAD3, 0, kLeftAlt), release(VK_MENU, 0x00E9)},
     {0x00E9U}},
    {"alt_and_keypad_without_num_lock_compose_too",
     {press(VK_MENU, 0, kLeftAlt), press(VK_END, 0, kLeftAlt), press(VK_CLEAR, 0, kLeftAlt),
      release(VK_MENU, L'5')},
     {U'5'}},
    {"alt_with_the_arrow_block_is_unlisted", {press(VK_END, 0, kLeftAlt | ENHANCED_KEY)}, {U}},
    {"alt_released_alone_is_no_key", {press(VK_MENU, 0, kLeftAlt), release(VK_MENU, 0)}, {}},
};

class ConsoleKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ConsoleKeysTest, GivesOneKeyPerPress)
{
    ConsoleKeys translator;
    std::deque<Key> keys;
    for (const KEY_EVENT_RECORD& event : GetParam().events) {
        translator.take(event, keys);
    }
    EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(Events, ConsoleKeysTest, ::testing::ValuesIn(kKeyCases), byName<KeyCase>);

}  // namespace
