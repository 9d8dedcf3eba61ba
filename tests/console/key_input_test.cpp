#include "console/key_input.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr Key kOther = kUnlistedKey;

// Reads bytes into the input as a platform does: into its room, then added.
void feed(KeyInput& input, const std::string& bytes)
{
    const auto room = input.room();
    ASSERT_LE(bytes.size(), room.size());
    std::copy(bytes.begin(), bytes.end(), room.begin());
    input.added(bytes.size());
}

// Every key the bytes held give as they stand; with restWillNotCome, also
// those that only a wait that ran out completes.
std::vector<std::uint32_t> takeAll(KeyInput& input, bool restWillNotCome)
{
    std::vector<std::uint32_t> keys;
    while (const auto key = input.take(restWillNotCome)) {
        keys.push_back(static_cast<std::uint32_t>(*key));
    }
    return keys;
}

std::vector<std::uint32_t> keysOf(std::initializer_list<Key> keys)
{
    std::vector<std::uint32_t> out;
    for (const Key key : keys) {
        out.push_back(static_cast<std::uint32_t>(key));
    }
    return out;
}

struct SplitCase {
    const char* name;
    std::vector<std::string> chunks;          // read one after another
    std::vector<std::uint32_t> whileReading;  // the keys taken as the chunks come
    std::vector<std::uint32_t> afterWait;     // and those a wait that ran out adds
};

void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeyInputSplit : public ::testing::TestWithParam<SplitCase> {};

// A key whose bytes come in parts is taken once, when its last part is read,
// and the bytes around it keep their own keys.
TEST_P(KeyInputSplit, TakesEachKeyOnceWhole)
{
    const SplitCase& c = GetParam();
    KeyInput input;
    std::vector<std::uint32_t> taken;
    for (const std::string& chunk : c.chunks) {
        feed(input, chunk);
        const auto keys = takeAll(input, false);
        taken.insert(taken.end(), keys.begin(), keys.end());
    }
    EXPECT_EQ(taken, c.whileReading);
    EXPECT_EQ(input.awaitingRest(), !c.afterWait.empty());
    EXPECT_EQ(takeAll(input, true), c.afterWait);
    EXPECT_FALSE(input.awaitingRest());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Splits, KeyInputSplit,
    ::testing::Values(
        SplitCase{"LettersApart", {"a", "b"}, keysOf({U'a', U'b'}), {}},
        SplitCase{"ArrowAfterEsc", {"\x1b", "[A"}, keysOf({kOther}), {}},
        SplitCase{"ArrowAfterCsi", {"\x1b[", "A"}, keysOf({kOther}), {}},
        SplitCase{"ArrowInThree", {"\x1b", "[", "A"}, keysOf({kOther}), {}},
        SplitCase{"LetterArrowLetter", {"x\x1b[", "Ay"}, keysOf({U'x', kOther, U'y'}), {}},
        SplitCase{"Utf8InTwo", {"\xc3", "\xbc"}, keysOf({U'\u00fc'}), {}},
        SplitCase{"EuroInThree", {"\xe2", "\x82", "\xac"}, keysOf({U'\u20ac'}), {}},
        SplitCase{"LoneEscAfterLetter", {"q", "\x1b"}, keysOf({U'q'}), keysOf({0x1B})},
        SplitCase{"PartialCsiCutByWait", {"\x1b[", "1"}, {}, keysOf({kOther})},
        SplitCase{"PartialUtf8CutByWait", {"z\xe2", "\x82"}, keysOf({U'z'}), keysOf({kOther})}));
// clang-format on

TEST(KeyInput, HoldsNothingAtFirst)
{
    KeyInput input;
    EXPECT_FALSE(input.awaitingRest());
    EXPECT_FALSE(input.ended());
    EXPECT_FALSE(input.take(true).has_value());
    EXPECT_EQ(input.room().size(), KeyInput::kBytes);
}

// The bytes not yet taken move to the front, so the room behind them is all
// the rest, and a sequence read on after them still decodes whole.
TEST(KeyInput, RoomFollowsTheBytesHeld)
{
    KeyInput input;
    feed(input, "ab\x1b");
    EXPECT_EQ(takeAll(input, false), keysOf({U'a', U'b'}));
    EXPECT_EQ(input.room().size(), KeyInput::kBytes - 1);
    feed(input, "[A");
    EXPECT_EQ(takeAll(input, false), keysOf({kOther}));
    EXPECT_EQ(input.room().size(), KeyInput::kBytes);
}

// A sequence that fills the buffer without ending sends no key: it is taken
// at once as one key nobody lists instead of waiting on room that is gone.
TEST(KeyInput, OverlongSequenceFillingTheBufferIsOneKey)
{
    KeyInput input;
    const std::string opening = "\x1b[" + std::string(KeyInput::kBytes - 3, '1');
    feed(input, opening);
    EXPECT_FALSE(input.take(false).has_value()) << "one byte short of full: the rest may come";
    feed(input, "1");
    EXPECT_TRUE(input.room().empty());
    EXPECT_EQ(takeAll(input, false), keysOf({kOther}));
    EXPECT_FALSE(input.awaitingRest());
    feed(input, "k");
    EXPECT_EQ(takeAll(input, false), keysOf({U'k'}));
}

// More bytes than the room holds are never counted as read.
TEST(KeyInput, AddsNoMoreThanTheRoom)
{
    KeyInput input;
    feed(input, std::string(KeyInput::kBytes - 1, 'm'));
    input.added(5);
    EXPECT_TRUE(input.room().empty());
    EXPECT_EQ(takeAll(input, false).size(), KeyInput::kBytes);
}

// Once the input has ended, what is held is final: a partial sequence is a
// key of its own without a wait, and then nothing is left.
TEST(KeyInput, EndOfInputMakesTheBytesHeldFinal)
{
    KeyInput input;
    feed(input, "\x1b[1");
    EXPECT_FALSE(input.take(false).has_value());
    input.end();
    EXPECT_TRUE(input.ended());
    EXPECT_EQ(takeAll(input, false), keysOf({kOther}));
    EXPECT_FALSE(input.awaitingRest());
    EXPECT_FALSE(input.take(true).has_value());
}

TEST(KeyInput, LoneEscAtEndOfInputIsEsc)
{
    KeyInput input;
    feed(input, "\x1b");
    input.end();
    EXPECT_EQ(takeAll(input, false), keysOf({0x1B}));
}

// Dropping leaves nothing to take, even a sequence begun.
TEST(KeyInput, DropForgetsEveryByteHeld)
{
    KeyInput input;
    feed(input, "ab\x1b[");
    input.drop();
    EXPECT_FALSE(input.awaitingRest());
    EXPECT_FALSE(input.take(true).has_value());
    feed(input, "A");
    EXPECT_EQ(takeAll(input, false), keysOf({U'A'}));
}

// A platform's reads, one step a call of fill(): bytes that came, the end of
// the input, or (kWaitRanOut) a wait that ran out with nothing read.
constexpr const char* kWaitRanOut = "wait ran out";
constexpr const char* kInputEnds = "input ends";

struct ScriptedReads {
    KeyInput& input;
    std::vector<std::string> steps;
    std::size_t next = 0;
    std::vector<bool> awaitingRestAtEachRead;

    bool operator()()
    {
        awaitingRestAtEachRead.push_back(input.awaitingRest());
        if (next == steps.size()) {
            ADD_FAILURE() << "read past the script";
            input.end();
            return true;
        }
        const std::string& step = steps[next++];
        if (step == kWaitRanOut) {
            return false;
        }
        if (step == kInputEnds) {
            input.end();
            return true;
        }
        feed(input, step);
        return true;
    }
};

// Keys are read on until one is complete; a sequence begun and not
// continued in time is a key as it stands, and each read is told whether
// the rest of a sequence is awaited.
TEST(KeyInputNextKey, ReadsOnUntilAKeyIsComplete)
{
    KeyInput input;
    ScriptedReads reads{input, {"\x1b", "[", "A", "\x1b", kWaitRanOut, "\xc3", "\xa9"}};
    const auto always = [] { return true; };
    EXPECT_EQ(static_cast<std::uint32_t>(input.nextKey(std::ref(reads), always)), kOther);
    EXPECT_EQ(static_cast<std::uint32_t>(input.nextKey(std::ref(reads), always)), 0x1BU);
    EXPECT_EQ(static_cast<std::uint32_t>(input.nextKey(std::ref(reads), always)), 0xE9U);
    EXPECT_EQ(reads.next, reads.steps.size());
    EXPECT_EQ(reads.awaitingRestAtEachRead, (std::vector<bool>{false, true, true, false, true, false, true}));
}

// A wait that runs out with no sequence begun is no key: reading goes on.
TEST(KeyInputNextKey, WaitRunningOutWithNothingHeldIsNoKey)
{
    KeyInput input;
    ScriptedReads reads{input, {kWaitRanOut, "d"}};
    EXPECT_EQ(input.nextKey(std::ref(reads), [] { return true; }), U'd');
}

// Keys taken while they cannot act (a notice is up) are dropped, a sequence
// cut by the wait among them.
TEST(KeyInputNextKey, DropsKeysWhileTheyCannotAct)
{
    KeyInput input;
    bool acting = false;
    ScriptedReads reads{input, {"ab\x1b[", kWaitRanOut, "c"}};
    const auto fill = [&] {
        const bool read = reads();
        acting = reads.next == reads.steps.size();  // the notice goes before the last read
        return read;
    };
    EXPECT_EQ(input.nextKey(fill, [&] { return acting; }), U'c');
}

// The end of the input makes what is held final, then no key comes.
TEST(KeyInputNextKey, EndOfInputEndsTheKeys)
{
    KeyInput input;
    ScriptedReads reads{input, {"\x1b[1", kInputEnds}};
    const auto always = [] { return true; };
    EXPECT_EQ(static_cast<std::uint32_t>(input.nextKey(std::ref(reads), always)), kOther);
    EXPECT_THROW(static_cast<void>(input.nextKey(std::ref(reads), always)), InputEnded);
    EXPECT_EQ(reads.next, reads.steps.size());
}

}  // namespace
