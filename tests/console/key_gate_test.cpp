#include "console/key_gate.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "console/key_input.hpp"
#include "support/case_names.hpp"

namespace {

// Keys act only while no reason holds them; letting go tells whether the
// reason held them, which is when a display drops the keys typed meanwhile.
TEST(KeyGate, KeysActOnlyWhileNoReasonHoldsThem)
{
    KeyGate gate;
    EXPECT_TRUE(gate.admit());
    EXPECT_FALSE(gate.release(KeyGate::Reason::SmallWindow)) << "never held";

    gate.hold(KeyGate::Reason::SmallWindow);
    gate.hold(KeyGate::Reason::SmallWindow);
    EXPECT_TRUE(gate.holds(KeyGate::Reason::SmallWindow));
    EXPECT_FALSE(gate.admit());
    EXPECT_FALSE(gate.admit()) << "every key taken meanwhile is dropped";

    EXPECT_TRUE(gate.release(KeyGate::Reason::SmallWindow)) << "held twice, let go at once";
    EXPECT_FALSE(gate.holds(KeyGate::Reason::SmallWindow));
    EXPECT_TRUE(gate.admit());
    EXPECT_FALSE(gate.release(KeyGate::Reason::SmallWindow));
}

// Of the keys taken while the tone's keys are, the first acts; the notice
// up meanwhile lets none act; each tone starts afresh.
TEST(KeyGate, OfTheKeysTypedDuringTheToneTheFirstActs)
{
    KeyGate gate;
    gate.hold(KeyGate::Reason::Tone);
    EXPECT_TRUE(gate.admit());
    EXPECT_FALSE(gate.admit());
    EXPECT_FALSE(gate.admit());
    EXPECT_TRUE(gate.release(KeyGate::Reason::Tone));
    EXPECT_TRUE(gate.admit()) << "keys typed after the tone act";

    gate.hold(KeyGate::Reason::Tone);
    EXPECT_TRUE(gate.admit()) << "the next tone's first key acts too";
    gate.release(KeyGate::Reason::Tone);

    gate.hold(KeyGate::Reason::SmallWindow);
    gate.hold(KeyGate::Reason::Tone);
    EXPECT_FALSE(gate.admit()) << "none acts behind the notice";
    gate.release(KeyGate::Reason::SmallWindow);
    EXPECT_TRUE(gate.admit());
}

void put(KeyInput& input, const std::string& bytes)
{
    const auto room = input.room();
    const std::size_t count = std::min(bytes.size(), room.size());
    std::copy_n(bytes.begin(), count, room.begin());
    input.added(count);
}

// The keys the input gives once nothing more can come.
std::vector<Key> keysLeft(KeyInput& input)
{
    input.end();
    std::vector<Key> keys;
    while (const auto key = input.take(false)) {
        keys.push_back(*key);
    }
    return keys;
}

// What a terminal holds and reads after a tone: bytes already read, then
// chunks that come one a read without waiting.
struct TypedCase {
    const char* name;
    std::string held;
    std::vector<std::string> chunks;
    std::vector<Key> left;  // the keys taken afterwards
    bool dropsWaiting;
};

const TypedCase kTyped[] = {
    {"NothingTyped", "", {}, {}, false},
    {"OneKey", "", {"l"}, {U'l'}, true},
    {"HeldKey", "", {std::string(300, 'l'), std::string(300, 'l')}, {U'l'}, true},
    {"KeysHeldFromBefore", "lx0", {"ll"}, {U'l'}, true},
    {"ArrowIsOneKey", "", {"\x1b[A", "ll"}, {kUnlistedKey}, true},
    {"KeyInParts", "\xC3", {"\xBC", "l"}, {U'\u00FC'}, true},
    {"LoneKeyStartStays", "", {"\x1b["}, {kUnlistedKey}, false},
};

class KeysTypedDuringTheTone : public ::testing::TestWithParam<TypedCase> {};

TEST_P(KeysTypedDuringTheTone, FirstActsTheRestAreDropped)
{
    const TypedCase& c = GetParam();
    KeyGate gate;
    KeyInput input;
    put(input, c.held);
    std::size_t next = 0;
    bool dropped = false;
    const std::optional<Key> acts = takeKeysTypedDuringTone(
        gate, [&] { return input.take(false); },
        [&] {
            if (next == c.chunks.size()) {
                return false;
            }
            put(input, c.chunks[next++]);
            return true;
        },
        [&] {
            input.drop();
            dropped = true;
        });
    EXPECT_EQ(next, c.chunks.size()) << "everything that had come is read";
    if (acts) {
        input.putBack(*acts);
    }
    EXPECT_EQ(keysLeft(input), c.left);
    EXPECT_EQ(dropped, c.dropsWaiting);
    EXPECT_FALSE(gate.holds(KeyGate::Reason::Tone));
    EXPECT_TRUE(gate.admit()) << "keys typed later act";
}

INSTANTIATE_TEST_SUITE_P(Bytes, KeysTypedDuringTheTone, ::testing::ValuesIn(kTyped), byName<TypedCase>);

// Presses as a page reports them: each press's keys are its own, so Esc in
// a press of its own is Esc, and a paste is one press of many keys.
struct PressCase {
    const char* name;
    std::vector<std::string> presses;
    std::vector<Key> left;
};

const PressCase kPresses[] = {
    {"NoPress", {}, {}},
    {"EscPressedAlone", {"\x1b", "l"}, {0x1BU}},
    {"Paste", {"lc0", "x"}, {U'l'}},
    {"LongPaste", {std::string(1000, 'l'), "0"}, {U'l'}},
};

class KeysPressedDuringTheTone : public ::testing::TestWithParam<PressCase> {};

TEST_P(KeysPressedDuringTheTone, FirstActsTheRestAreDropped)
{
    std::deque<std::string> presses(GetParam().presses.begin(), GetParam().presses.end());
    KeyGate gate;
    KeyInput input;
    const std::optional<Key> acts = takeKeysTypedDuringTone(
        gate, [&] { return input.takePressed(); },
        [&] {
            if (presses.empty()) {
                return false;
            }
            std::string& press = presses.front();
            const auto room = input.room();
            const std::size_t count = std::min(press.size(), room.size());
            std::copy_n(press.begin(), count, room.begin());
            press.erase(0, count);
            const bool ended = press.empty();
            if (ended) {
                presses.pop_front();
            }
            input.addedPress(count, ended);
            return true;
        },
        [&] { input.drop(); });
    EXPECT_TRUE(presses.empty()) << "every press waiting is read";
    if (acts) {
        input.putBack(*acts);
    }
    EXPECT_EQ(keysLeft(input), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Presses, KeysPressedDuringTheTone, ::testing::ValuesIn(kPresses), byName<PressCase>);

// Keys from the console's events: events that give no key (a release) are
// read past, and the key that acts is the first of all.
TEST(KeysTypedDuringTheTone, OfConsoleEventsTheFirstKeyActs)
{
    std::deque<Key> keys{U'l'};
    std::deque<std::vector<Key>> events = {{}, {U'x', U'l'}, {U'0'}};
    bool dropped = false;
    KeyGate gate;
    const std::optional<Key> acts = takeKeysTypedDuringTone(
        gate,
        [&]() -> std::optional<Key> {
            if (keys.empty()) {
                return std::nullopt;
            }
            const Key key = keys.front();
            keys.pop_front();
            return key;
        },
        [&] {
            if (events.empty()) {
                return false;
            }
            keys.insert(keys.end(), events.front().begin(), events.front().end());
            events.pop_front();
            return true;
        },
        [&] { dropped = true; });
    EXPECT_EQ(acts, std::optional<Key>{U'l'});
    EXPECT_TRUE(events.empty() && keys.empty());
    EXPECT_TRUE(dropped);
}

}  // namespace
