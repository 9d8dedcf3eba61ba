// The program allocates nothing on the heap while it waits for and handles
// keys. This executable replaces the global operator new with one that counts
// while a walk runs, which is why it is not part of the main test binary.

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/program.hpp"
#include "bench_support.hpp"
#include "console/console.hpp"
#include "console/posix/terminal.hpp"
#include "content/catalogue/catalogue.hpp"
#include "content/files/tables_file.hpp"

namespace {

// Shared by the replaced operator new and AllocationCount: the flag opens and closes the counting,
// the tally below it grows only while the flag is set. Both are atomic because operator new can be
// called from any thread.
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

// Counts the request before making it, so one that fails is counted too. Returns null on failure:
// the throwing forms turn that into bad_alloc through allocateOrThrow, the nothrow forms hand it
// on.
void* allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t))
{
    if (gCounting.load(std::memory_order_relaxed)) {
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    // malloc(0) may return null, which allocateOrThrow would take for exhausted memory.
    if (size == 0) {
        size = 1;
    }
    // aligned_alloc is given a size rounded up to a multiple of the alignment: 100 bytes at
    // alignment 64 become (100 + 63) / 64 * 64 = 128.
    void* memory = alignment <= alignof(std::max_align_t)
                       ? std::malloc(size)
                       : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    return memory;
}

void* allocateOrThrow(std::size_t size, std::size_t alignment = alignof(std::max_align_t))
{
    void* memory = allocate(size, alignment);
    if (memory == nullptr) {
        throw std::bad_alloc{};
    }
    return memory;
}

// Counts the allocations made while it lives.
class AllocationCount {
public:
    // The tally is cleared before the flag is set, so that counting starts from zero. Both are
    // global, so a second object made while one lives would wipe the first one's tally.
    AllocationCount()
    {
        gAllocations = 0;
        gCounting = true;
    }
    // Ends the counting even when the scope is left without a call to stop().
    ~AllocationCount() { gCounting = false; }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    // Closes the count before reading it, so that what the test does afterwards, such as building
    // a failure message, adds nothing.
    [[nodiscard]] long stop()
    {
        gCounting = false;
        return gAllocations;
    }
};

}  // namespace

void* operator new(std::size_t size)
{
    return allocateOrThrow(size);
}
void* operator new[](std::size_t size)
{
    return allocateOrThrow(size);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*tag*/) noexcept
{
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*tag*/) noexcept
{
    return allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t /*alignment*/) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept
{
    std::free(memory);
}

namespace {

// Rounds of each region menu in the walk: every sub-area of every region,
// each with three rerolls, ten times over.
constexpr int kRounds = 10;

// What a key sends to the terminal: UTF-8 for a character, an arrow key's
// sequence for a key that no screen lists.
std::string keyBytes(const std::vector<Key>& keys)
{
    // One key may take several bytes, three for the arrow sequence, so the result can be longer
    // than the list of keys.
    std::string bytes;
    for (const Key key : keys) {
        if (key == kUnlistedKey) {
            bytes += "\x1b[A";
        } else {
            appendUtf8(bytes, key);
        }
    }
    return bytes;
}

// The terminal with its tone left out, so that the walk does not wait for
// hundreds of tones; showing and key reading are the terminal's own.
class SilentTerminal final : public Display {
public:
    explicit SilentTerminal(Terminal& terminal) : terminal_(terminal) {}
    void show(const Screen& screen) override { terminal_.show(screen); }
    Key readKey(const Screen& screen) override
    {
        ++keysRead_;
        return terminal_.readKey(screen);
    }
    void playTone(int /*hertz*/, int /*milliseconds*/) override {}

    [[nodiscard]] std::size_t keysRead() const { return keysRead_; }

private:
    Terminal& terminal_;
    std::size_t keysRead_ = 0;
};

// Shows that the replaced operator new is in effect; without this, a count of zero in the tests
// below would prove nothing. The 100 characters are too many for a string's internal buffer.
TEST(AllocationCount, SeesAnAllocation)
{
    AllocationCount count;
    std::string text(100, 'x');
    const long allocations = count.stop();
    EXPECT_GE(allocations, 1) << text;
}

TEST(NoAllocation, WhileScreensDrawAndPaintOverALongWalk)
{
    const std::vector<Key> keys = bench::walkThroughEveryRegion(kRounds);
    ASSERT_GT(keys.size(), 3000U);
    // Built before the count starts, because its constructor reserves the frame buffer on the
    // heap. A frame that outgrew that buffer would be counted.
    bench::PaintingDisplay display(keys);
    Console console(display);
    Xoshiro256Random random(2024);
    long allocations = 0;
    {
        AllocationCount count;
        // Each region's part of the walk ends with 0, which ends one run; the next run goes on
        // from the following key in the same display.
        for (std::size_t run = 0; run < std::size(kRegions); ++run) {
            runProgram(console, random);
        }
        allocations = count.stop();
    }
    // Past its last key the display answers 0 and still counts the read, so equality rules out
    // both keys left over and extra reads.
    EXPECT_EQ(display.keysRead(), keys.size()) << "every key of the walk handled";
    EXPECT_GT(display.bytesPainted(), keys.size()) << "the walk painted its screens";
    EXPECT_EQ(allocations, 0);
}

// With a tables file loaded (once, at start, before the keys), keys still
// allocate nothing: the sample's region of its own, its sub-area rolled
// again and again, its link on into Mirkwood and that region's visit.
TEST(NoAllocation, OverTheCatalogueOfATablesFile)
{
    std::ifstream in(ENCOUNTERS_SOURCE_DIR "/examples/greyfen_vale.toml", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LoadedTables loaded =
        loadTables(std::vector<TablesFile>{{"greyfen_vale.toml", text}}, TablesBase::BuiltIn);
    ASSERT_TRUE(loaded.catalogue);
    const Catalogue& catalogue = *loaded.catalogue;
    std::vector<Key> keys{U'k'};
    for (int round = 0; round < kRounds * 20; ++round) {
        keys.insert(keys.end(), {U'a', U'l', U'l', U'l', U'x'});
    }
    keys.push_back(U'b');
    bench::appendRegionVisit(keys, *catalogue.findRegion('c'));
    keys.push_back(U'0');
    bench::PaintingDisplay display(keys);
    Console console(display);
    Xoshiro256Random random(2024);
    long allocations = 0;
    {
        AllocationCount count;
        runProgram(console, random, catalogue);
        allocations = count.stop();
    }
    EXPECT_EQ(display.keysRead(), keys.size()) << "every key of the walk handled";
    EXPECT_EQ(allocations, 0);
}

TEST(NoAllocation, InTheTerminalOverALongWalk)
{
    const std::vector<Key> keys = bench::walkThroughEveryRegion(kRounds);
    const std::string input = keyBytes(keys);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // The whole walk is written before anything reads it, so the pipe must hold all of it or the
    // write would block. The call returns the capacity actually set, which is compared with the
    // length in bytes, not keys.
    ASSERT_GE(::fcntl(pipeFds[1], F_SETPIPE_SZ, 1 << 20), static_cast<int>(input.size()));
    ASSERT_EQ(::write(pipeFds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    ::close(pipeFds[1]);
    const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(nothing, 0);
    long allocations = 0;
    std::size_t keysRead = 0;
    {
        // The block destroys the terminal before its descriptors are closed, and the display,
        // which only refers to the terminal, before the terminal itself.
        Terminal terminal(pipeFds[0], nothing);
        SilentTerminal display(terminal);
        Console console(display);
        Xoshiro256Random random(2025);
        {
            AllocationCount count;
            for (std::size_t run = 0; run < std::size(kRegions); ++run) {
                runProgram(console, random);
            }
            allocations = count.stop();
        }
        // Copied out because the display ends with this block.
        keysRead = display.keysRead();
    }
    ::close(pipeFds[0]);
    ::close(nothing);
    EXPECT_EQ(keysRead, keys.size()) << "every key of the walk handled";
    EXPECT_EQ(allocations, 0);
    std::printf("walk of %zu keys through every region in the terminal: %ld heap allocations\n", keysRead,
                allocations);
}

}  // namespace
