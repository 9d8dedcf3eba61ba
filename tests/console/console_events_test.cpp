/*
 * Feeds hand-made console records to ConsoleKeys and compares the keys it adds to a deque with the
 * expected ones. Each table case runs its events in order through one translator, because some
 * keys depend on earlier events: a surrogate pair arrives as two presses, and an Alt composition
 * spans several. The last test passes whole batches to takeAll and checks its answer about the
 * window's size together with the keys.
 */
#include "console/console_events.hpp"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_names.hpp"

namespace {

constexpr std::uint32_t kLeftAlt = ControlKeys::kLeftAlt;
// AltGr shows up as right Alt and left Ctrl together. With both bits set the layout's character
// counts as typed; with right Alt alone the same kind of press is an unlisted key.
constexpr std::uint32_t kAltGr = ControlKeys::kRightAlt | ControlKeys::kLeftCtrl;
// Tells the arrow block from the keypad. With Alt held, End without this bit is part of a keypad
// composition and gives no key of its own; with it, End is an unlisted key.
constexpr std::uint32_t kEnhanced = ControlKeys::kEnhancedKey;

// A unit of 0 means the key carries no character, as with arrows, function keys and modifiers.
ConsoleKeyEvent press(std::uint16_t virtualKey, char16_t unit, std::uint32_t state = 0,
                      std::uint16_t repeat = 1)
{
    return {
        .keyDown = true, .repeatCount = repeat, .virtualKey = virtualKey, .unit = unit, .controlKeys = state};
}

// Releases normally give no key. The exception is the release of Alt after keypad digits, whose
// unit carries the composed character.
ConsoleKeyEvent release(std::uint16_t virtualKey, char16_t unit, std::uint32_t state = 0)
{
    ConsoleKeyEvent event = press(virtualKey, unit, state);
    event.keyDown = false;
    return event;
}

struct KeyCase {
    std::string name;
    std::vector<ConsoleKeyEvent> events;
    // The complete output in order; empty when the events must give no key at all.
    std::vector<Key> keys;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& keyCase)
{
    return out << keyCase.name;
}

// Keeps the rows short. In {U, U'a'} the first entry is this constant, while the second U is only
// the prefix of a char32_t literal.
const Key U = kUnlistedKey;

// Worked values: the halves 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, one
// key. Alt with keypad 2, 3, 3 spells 233, which is 0x00E9, and the key comes once, from Alt's
// release. A half without its partner becomes one unlisted key and must not swallow the press
// after it.
const KeyCase kKeyCases[] = {
    {"letter_pressed_and_released", {press('C', u'c'), release('C', u'c')}, {U'c'}},
    {"shift_alone_is_no_key",
     {press(VirtualKey::kShift, 0, ControlKeys::kShift), release(VirtualKey::kShift, 0)},
     {}},
    {"shifted_letter",
     {press(VirtualKey::kShift, 0, ControlKeys::kShift), press('C', u'C', ControlKeys::kShift),
      release('C', u'C', ControlKeys::kShift), release(VirtualKey::kShift, 0)},
     {U'C'}},
    {"locks_and_windows_keys_are_no_key",
     {press(VirtualKey::kCapital, 0), press(VirtualKey::kNumLock, 0), press(VirtualKey::kScroll, 0),
      press(VirtualKey::kLeftWindows, 0), press(VirtualKey::kRightWindows, 0),
      press(VirtualKey::kControl, 0, ControlKeys::kLeftCtrl), press(VirtualKey::kMenu, 0, kLeftAlt)},
     {}},
    {"digit_and_enter_and_escape",
     {press('0', u'0'), press(0x0D, u'\r'), press(VirtualKey::kEscape, 0x1B)},
     {U'0', U'\r', 0x1BU}},
    {"escape_given_without_its_character",
     {press(VirtualKey::kEscape, 0), release(VirtualKey::kEscape, 0)},
     {0x1BU}},
    {"letter_beyond_ascii", {press(0, 0x00E9)}, {0x00E9U}},
    {"arrow_is_one_unlisted_key",
     {press(VirtualKey::kUp, 0, kEnhanced), release(VirtualKey::kUp, 0, kEnhanced)},
     {U}},
    {"function_key_is_one_unlisted_key", {press(VirtualKey::kF5, 0)}, {U}},
    {"alt_with_a_letter_is_one_unlisted_key",
     {press(VirtualKey::kMenu, 0, kLeftAlt), press('C', u'c', kLeftAlt), release('C', u'c', kLeftAlt),
      release(VirtualKey::kMenu, 0)},
     {U}},
    {"right_alt_with_a_letter_is_unlisted_too", {press('C', u'c', ControlKeys::kRightAlt)}, {U}},
    {"altgr_types_the_layouts_character", {press('Q', u'@', kAltGr)}, {U'@'}},
    {"ctrl_with_a_letter_is_its_control_character", {press('A', 0x01, ControlKeys::kLeftCtrl)}, {0x01U}},
    {"surrogate_pair_is_one_key", {press(0, 0xD83D), press(0, 0xDE00)}, {0x1F600U}},
    {"surrogate_pair_split_by_releases",
     {press(0, 0xD83D), release(0, 0xD83D), press(0, 0xDE00), release(0, 0xDE00)},
     {0x1F600U}},
    {"lone_second_half_is_unlisted", {press(0, 0xDE00), press('A', u'a')}, {U, U'a'}},
    {"first_half_without_second_is_unlisted", {press(0, 0xD83D), press('A', u'a')}, {U, U'a'}},
    {"first_half_before_an_arrow_is_unlisted",
     {press(0, 0xD83D), press(VirtualKey::kLeft, 0, kEnhanced)},
     {U, U}},
    {"repeat_count_is_that_many_presses", {press('X', u'x', 0, 3)}, {U'x', U'x', U'x'}},
    {"repeated_arrow", {press(VirtualKey::kDown, 0, kEnhanced, 2)}, {U, U}},
    {"alt_and_keypad_digits_compose_one_character",
     {press(VirtualKey::kMenu, 0, kLeftAlt), press(VirtualKey::kNumpad0 + 2, 0, kLeftAlt),
      release(VirtualKey::kNumpad0 + 2, 0, kLeftAlt), press(VirtualKey::kNumpad0 + 3, 0, kLeftAlt),
      press(VirtualKey::kNumpad0 + 3, 0, kLeftAlt), release(VirtualKey::kMenu, 0x00E9)},
     {0x00E9U}},
    {"alt_and_keypad_without_num_lock_compose_too",
     {press(VirtualKey::kMenu, 0, kLeftAlt), press(VirtualKey::kEnd, 0, kLeftAlt),
      press(VirtualKey::kClear, 0, kLeftAlt), release(VirtualKey::kMenu, u'5')},
     {U'5'}},
    {"alt_with_the_arrow_block_is_unlisted", {press(VirtualKey::kEnd, 0, kLeftAlt | kEnhanced)}, {U}},
    {"alt_released_alone_is_no_key",
     {press(VirtualKey::kMenu, 0, kLeftAlt), release(VirtualKey::kMenu, 0)},
     {}},
};

class KeyEvents : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyEvents, OneKeyPerPress)
{
    // One translator serves the whole case. A new one for each event would forget the first
    // surrogate half, and the second would then come out as unlisted.
    ConsoleKeys translator;
    std::deque<Key> keys;
    for (const ConsoleKeyEvent& event : GetParam().events) {
        // One event may add no key, one, or several: a repeat count of 3 adds three.
        translator.take(event, keys);
    }
    EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(Events, KeyEvents, ::testing::ValuesIn(kKeyCases), byName<KeyCase>);

}  // namespace

// What the console's records say beyond keys: only a change of the window's
// size counts; mouse and focus events are nothing.
TEST(ConsoleKeys, TakeAllSaysWhetherTheWindowsSizeChanged)
{
    const ConsoleEvent letter{.kind = ConsoleEvent::Kind::Key, .key = press('C', u'c')};
    const ConsoleEvent resize{.kind = ConsoleEvent::Kind::WindowSize};
    // Holds a key press although its kind is Other. The kind alone must decide, so a d among the
    // keys would mean that the key field was read regardless.
    const ConsoleEvent other{.kind = ConsoleEvent::Kind::Other, .key = press('D', u'd')};
    ConsoleKeys translator;
    std::deque<Key> keys;
    EXPECT_FALSE(translator.takeAll(std::vector{letter, other}, keys));
    // The letter follows the size change, so takeAll has to go on to the end of the batch after it
    // has found its answer. The deque is not cleared between the calls, hence one c from each.
    EXPECT_TRUE(translator.takeAll(std::vector{other, resize, letter}, keys));
    EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()), (std::vector<Key>{U'c', U'c'}));
}
