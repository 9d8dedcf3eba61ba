#include "console/tone_keys.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "support/case_names.hpp"

namespace {

// What a display holds and reads after a tone: bytes already read, then
// chunks that come one per read without waiting, then what is still waiting
// when the rule drops it.
struct TypedCase {
    const char* name;
    std::string held;
    std::vector<std::string> chunks;
    std::vector<Key> kept;  // the keys taken afterwards, the input then ended
    bool dropsWaiting;
};

std::vector<Key> takeAll(KeyInput& input)
{
    input.end();
    std::vector<Key> keys;
    while (const auto key = input.take(false)) {
        keys.push_back(*key);
    }
    return keys;
}

void put(KeyInput& input, const std::string& bytes)
{
    const auto room = input.room();
    const std::size_t count = std::min(bytes.size(), room.size());
    std::copy_n(bytes.begin(), count, room.begin());
    input.added(count);
}

const TypedCase kTyped[] = {
    {"NothingTyped", "", {}, {}, false},
    {"OneKey", "", {"l"}, {U'l'}, true},
    {"HeldKey", "", {std::string(300, 'l'), std::string(300, 'l')}, {U'l'}, true},
    {"KeysHeldFromBefore", "lx0", {"ll"}, {U'l'}, true},
    {"ArrowIsOneKey", "", {"\x1b[A", "ll"}, {kUnlistedKey}, true},
    {"KeyInParts", "\xC3", {"\xBC", "l"}, {U'\u00FC'}, true},
    {"BeginningOfAKeyAlone", "", {"\x1b"}, {0x1BU}, false},
};

class KeysTypedDuringTheTone : public ::testing::TestWithParam<TypedCase> {};

TEST_P(KeysTypedDuringTheTone, FirstIsKeptTheRestDropped)
{
    const TypedCase& c = GetParam();
    KeyInput input;
    put(input, c.held);
    std::size_t next = 0;
    bool dropped = false;
    keepFirstKeyTyped(
        input,
        [&] {
            if (next == c.chunks.size()) {
                return false;
            }
            put(input, c.chunks[next++]);
            return true;
        },
        [&] { dropped = true; });
    EXPECT_EQ(takeAll(input), c.kept);
    EXPECT_EQ(dropped, c.dropsWaiting);
}

INSTANTIATE_TEST_SUITE_P(Bytes, KeysTypedDuringTheTone, ::testing::ValuesIn(kTyped), byName<TypedCase>);

// Presses as a page reports them: each press's keys are its own, so Esc in
// a press of its own is a key, and a paste is one press of many keys.
struct PressCase {
    const char* name;
    std::vector<std::string> presses;
    std::vector<Key> kept;
};

const PressCase kPresses[] = {
    {"NoPress", {}, {}},
    {"EscPressedAlone", {"\x1b", "l"}, {0x1BU}},
    {"Paste", {"lc0", "x"}, {U'l'}},
    {"LongPaste", {std::string(1000, 'l'), "0"}, {U'l'}},
};

class KeysPressedDuringTheTone : public ::testing::TestWithParam<PressCase> {};

TEST_P(KeysPressedDuringTheTone, FirstIsKeptTheRestDropped)
{
    const PressCase& c = GetParam();
    std::deque<std::string> presses(c.presses.begin(), c.presses.end());
    KeyInput input;
    keepFirstPressedKeyTyped(
        input, [&](std::span<unsigned char> room) -> std::optional<std::pair<std::size_t, bool>> {
            if (presses.empty()) {
                return std::nullopt;
            }
            std::string& press = presses.front();
            const std::size_t count = std::min(press.size(), room.size());
            std::copy_n(press.begin(), count, room.begin());
            press.erase(0, count);
            const bool ended = press.empty();
            if (ended) {
                presses.pop_front();
            }
            return std::pair{count, ended};
        });
    EXPECT_TRUE(presses.empty()) << "every press waiting is read";
    EXPECT_EQ(takeAll(input), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Presses, KeysPressedDuringTheTone, ::testing::ValuesIn(kPresses), byName<PressCase>);

// Keys from the console's events: events that give no key (a release) are
// read past until one gives a key.
TEST(KeysTypedDuringTheTone, OfConsoleEventsTheFirstKeyIsKept)
{
    std::deque<Key> keys;
    std::deque<std::vector<Key>> events = {{}, {U'l', U'l'}, {U'l'}};
    bool dropped = false;
    const auto readNow = [&] {
        if (events.empty()) {
            return false;
        }
        keys.insert(keys.end(), events.front().begin(), events.front().end());
        events.pop_front();
        return true;
    };
    keepFirstKeyTyped(keys, readNow, [&] { dropped = true; });
    EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()), std::vector<Key>{U'l'});
    EXPECT_TRUE(dropped);

    std::deque<Key> none;
    dropped = false;
    keepFirstKeyTyped(
        none, [] { return false; }, [&] { dropped = true; });
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(dropped) << "nothing was typed";
}

}  // namespace
