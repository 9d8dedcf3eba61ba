/*
 * Drives sendAll and fillKeyInput with lambdas in place of real writes, waits and reads, so that
 * short writes, interruptions and ended input come on demand. The send test gathers what the
 * writer accepted and compares it with the frame. The table test gives fillKeyInput the wait and
 * read results of one case, then checks its answer, whether it read at all, and the state left in
 * the KeyInput.
 */
#include "console/byte_pipe.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "support/case_names.hpp"

namespace {

// A write that takes at most three bytes and is cut short every other time:
// every byte still goes out, once and in order.
TEST(SendAll, SendsEveryByteThroughShortAndInterruptedWrites)
{
    const std::string frame = "\x1b[0m\x1b[2J\x1b[1Hframe";
    std::string sent;
    int calls = 0;
    // The frame's 17 bytes leave in five writes of three and one of two, with a return of 0
    // between them. After a 0 the same rest has to be offered again.
    sendAll(frame, [&](std::string_view rest) -> std::size_t {
        if (++calls % 2 == 0) {
            return 0;
        }
        const std::size_t count = std::min<std::size_t>(rest.size(), 3);
        sent += rest.substr(0, count);
        return count;
    });
    EXPECT_EQ(sent, frame);

    int untouched = 0;
    sendAll("", [&](std::string_view) -> std::size_t { return static_cast<std::size_t>(++untouched); });
    EXPECT_EQ(untouched, 0) << "nothing to send, nothing written";
}

struct FillCase {
    const char* name;
    InputWait waited;
    std::optional<std::size_t> read;  // what the read gives, when it is made
    bool filled;                      // false: the wait ran out
    // True just for the Readable rows: no other wait result may lead to a read.
    bool reads;
    bool ended;
    bool holdsBytes;
};

void PrintTo(const FillCase& c, std::ostream* out)
{
    *out << c.name;
}

class FillKeyInput : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillKeyInput, ReadsWhatTheWaitFoundOrEnds)
{
    const FillCase& c = GetParam();
    KeyInput input;
    int waitedMs = 0;
    bool read = false;
    const bool filled = fillKeyInput(
        input, KeyInput::kEscapeWaitMs,
        [&](int ms) {
            waitedMs = ms;
            return c.waited;
        },
        [&](std::span<unsigned char> room) {
            read = true;
            // A read of 0 and an empty read both leave the room untouched; only the returned
            // optional tells them apart. The first keeps the input open, the second ends it.
            std::fill_n(room.begin(), c.read.value_or(0), static_cast<unsigned char>('a'));
            return c.read;
        });
    EXPECT_EQ(waitedMs, KeyInput::kEscapeWaitMs);
    EXPECT_EQ(filled, c.filled);
    EXPECT_EQ(read, c.reads);
    EXPECT_EQ(input.ended(), c.ended);
    EXPECT_EQ(input.awaitingRest(), c.holdsBytes);
}

// Rows that must not read still offer 2 bytes, so a read made by mistake would show in both the
// read flag and the held bytes.
INSTANTIATE_TEST_SUITE_P(
    Waits, FillKeyInput,
    ::testing::Values(FillCase{"TimedOut", InputWait::TimedOut, 2, false, false, false, false},
                      FillCase{"Interrupted", InputWait::Interrupted, 2, true, false, false, false},
                      FillCase{"Ended", InputWait::Ended, 2, true, false, true, false},
                      FillCase{"ReadBytes", InputWait::Readable, 2, true, true, false, true},
                      FillCase{"ReadInterrupted", InputWait::Readable, 0, true, true, false, false},
                      FillCase{"ReadEnded", InputWait::Readable, std::nullopt, true, true, true, false}),
    byName<FillCase>);

}  // namespace
