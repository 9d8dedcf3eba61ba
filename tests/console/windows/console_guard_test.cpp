#include "console/windows/console_guard.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "console/windows/windows_console.hpp"
#include "console_fixture.hpp"
#include "support/case_names.hpp"

namespace {

// How the program would have ended: set on the handler's thread.
std::atomic<bool> gEnded{false};
std::atomic<UINT> gEndStatus{0};

void recordEnd(UINT status)
{
    gEndStatus = status;
    gEnded = true;
}

struct ControlEvent {
    DWORD event;
    const char* name;
};

std::ostream& operator<<(std::ostream& out, const ControlEvent& event)
{
    return out << event.name;
}

// Every event that ends a console program. Wine cannot close a console
// window, log off or shut down, so the handler is called with each event
// here, as Windows would call it.
const ControlEvent kEndingEvents[] = {
    {CTRL_C_EVENT, "CtrlC"},       {CTRL_BREAK_EVENT, "CtrlBreak"},   {CTRL_CLOSE_EVENT, "WindowClosed"},
    {CTRL_LOGOFF_EVENT, "LogOff"}, {CTRL_SHUTDOWN_EVENT, "ShutDown"},
};

class ConsoleGuardTest : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        gEnded = false;
        ConsoleGuard::setEndProcess(recordEnd);
    }

    void TearDown() override
    {
        ConsoleGuard::setEndProcess(ConsoleGuard::endAtOnce);
        ConsoleTest::TearDown();
    }
};

class ControlEventTest : public ConsoleGuardTest, public ::testing::WithParamInterface<ControlEvent> {};

TEST_P(ControlEventTest, PutsTheConsoleBackAndEndsAsCtrlCDoes)
{
    ASSERT_TRUE(resizeConsole(kBufferColumns, kBufferRows, SMALL_RECT{0, 4, 79, 28}));
    WindowsConsole console(in_, out_);
    Screen screen = colourfulScreen();
    console.show(screen);
    ASSERT_EQ(inputMode() & ENABLE_LINE_INPUT, 0U);
    // Typed ahead of the event: dropped with it.
    pushInput({keyRecord(true, 'C', L'c'), keyRecord(false, 'C', L'c')});

    EXPECT_EQ(ConsoleGuard::onControlEvent(GetParam().event), TRUE);
    ASSERT_TRUE(gEnded);
    EXPECT_EQ(gEndStatus, static_cast<UINT>(STATUS_CONTROL_C_EXIT));
    expectConsoleAsFound("after the event");
    // The cursor on the line below the screen, so that what comes next
    // does not write over it.
    EXPECT_EQ(bufferInfo().dwCursorPosition.X, 0);
    EXPECT_EQ(bufferInfo().dwCursorPosition.Y, 4 + 25);

    // Nothing is drawn any more: the console is no longer the program's.
    screen.moveCursor(1, 1);
    screen.write("late");
    console.show(screen);
    EXPECT_NE(charAt(0, 4), unsigned{'l'});
}

INSTANTIATE_TEST_SUITE_P(Events, ControlEventTest, ::testing::ValuesIn(kEndingEvents), byName<ControlEvent>);

TEST_F(ConsoleGuardTest, UnknownEventIsLeftToTheNextHandler)
{
    WindowsConsole console(in_, out_);
    console.show(colourfulScreen());
    EXPECT_EQ(ConsoleGuard::onControlEvent(7), FALSE);
    EXPECT_FALSE(gEnded);
    EXPECT_EQ(inputMode() & ENABLE_LINE_INPUT, 0U) << "the program's modes stay";
}

TEST_F(ConsoleGuardTest, EventWithNoDisplayStillEndsTheProgram)
{
    EXPECT_EQ(ConsoleGuard::onControlEvent(CTRL_C_EVENT), TRUE);
    EXPECT_TRUE(gEnded);
    EXPECT_EQ(gEndStatus, static_cast<UINT>(STATUS_CONTROL_C_EXIT));
}

std::atomic<int> gTestHandlerCalls{0};

// A handler of the test's own, installed before the display's: Windows calls
// the last installed first, so this one hears an event only once the
// display's handler is gone (or passed it on).
BOOL WINAPI testHandler(DWORD event)
{
    if (event != CTRL_C_EVENT) {
        return FALSE;
    }
    ++gTestHandlerCalls;
    return TRUE;
}

// Waits up to two seconds for the handler thread to have done its part.
template <typename Condition>
bool soon(Condition condition)
{
    for (int wait = 0; wait < 200; ++wait) {
        if (condition()) {
            return true;
        }
        ::Sleep(10);
    }
    return condition();
}

TEST_F(ConsoleGuardTest, HandlerIsInstalledWhileTheDisplayLives)
{
    gTestHandlerCalls = 0;
    ASSERT_TRUE(::SetConsoleCtrlHandler(testHandler, TRUE));
    {
        WindowsConsole console(in_, out_);
        console.show(colourfulScreen());
        // The console's own Ctrl-C event, on a thread Windows starts for it.
        ASSERT_TRUE(::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
        EXPECT_TRUE(soon([] { return gEnded.load(); }));
        EXPECT_TRUE(gEnded);
        EXPECT_EQ(gEndStatus, static_cast<UINT>(STATUS_CONTROL_C_EXIT));
        EXPECT_EQ(gTestHandlerCalls, 0);
        expectConsoleAsFound("after Ctrl-C");
    }
    gEnded = false;
    ASSERT_TRUE(::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    EXPECT_TRUE(soon([] { return gTestHandlerCalls == 1; })) << "the display's handler is gone with it";
    EXPECT_FALSE(gEnded);
    ::SetConsoleCtrlHandler(testHandler, FALSE);
}

// Ended by the handler's thread while the main thread holds the C runtime's
// lock on a stream, as it does in the middle of a message: the program ends
// all the same, as Ctrl-C ends it. (Clean-up on the handler's thread would
// wait for that lock for ever.)
TEST_F(ConsoleGuardTest, ControlEventEndsTheProgramWhileTheMainThreadHoldsARuntimeLock)
{
    ConsoleGuard::setEndProcess(ConsoleGuard::endAtOnce);
    EXPECT_EXIT(
        {
            WindowsConsole console(in_, out_);
            console.show(colourfulScreen());
            _lock_file(stderr);
            std::thread handler([] { ConsoleGuard::onControlEvent(CTRL_C_EVENT); });
            handler.join();
            _unlock_file(stderr);
            std::exit(0);  // the handler did not end the program
        },
        ::testing::ExitedWithCode(static_cast<int>(STATUS_CONTROL_C_EXIT)), "");
    expectConsoleAsFound("after the program so ended");
}

TEST_F(ConsoleGuardTest, CrashPutsTheConsoleBackAndGoesOnCrashing)
{
    WindowsConsole console(in_, out_);
    console.show(colourfulScreen());
    EXCEPTION_RECORD record{};
    record.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
    EXCEPTION_POINTERS pointers{&record, nullptr};
    EXPECT_EQ(ConsoleGuard::onCrash(&pointers), EXCEPTION_CONTINUE_SEARCH);
    expectConsoleAsFound("after the crash");
    EXPECT_FALSE(gEnded);
}

}  // namespace
