#include "console/windows/console_company.hpp"

#include <windows.h>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "console/windows/windows_console.hpp"
#include "console_fixture.hpp"

namespace {

using ConsoleCompanyTest = ConsoleTest;

// cmd.exe in this console, reading a pipe that this test holds: it stays
// until the pipe closes, as a command prompt stays while a program it
// started runs.
class CommandPromptBeside {
public:
    CommandPromptBeside()
    {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE read = nullptr;
        if (::CreatePipe(&read, &write_, &inherit, 0) == FALSE) {
            return;
        }
        ::SetHandleInformation(write_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = read;
        startup.hStdOutput =
            ::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
        startup.hStdError = startup.hStdOutput;
        std::wstring command = L"cmd.exe /q";
        started_ = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                    &startup, &process_) != FALSE;
        ::CloseHandle(read);
        ::CloseHandle(startup.hStdOutput);
    }
    ~CommandPromptBeside()
    {
        ::CloseHandle(write_);
        if (started_) {
            ::WaitForSingleObject(process_.hProcess, 10000);
            ::CloseHandle(process_.hThread);
            ::CloseHandle(process_.hProcess);
        }
    }
    CommandPromptBeside(const CommandPromptBeside&) = delete;
    CommandPromptBeside& operator=(const CommandPromptBeside&) = delete;

    [[nodiscard]] bool started() const { return started_; }

private:
    HANDLE write_ = nullptr;
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

unsigned processesNow()
{
    return consoleCompany(true, true).processes;
}

}  // namespace

// The test program runs alone in the console it was given (as
// cmake/wine-run.sh starts it): a console of its own, which closes with it.
TEST_F(ConsoleCompanyTest, AloneInItsConsoleTheWindowClosesWithTheProgram)
{
    ASSERT_EQ(processesNow(), 1U) << "the test program was meant to run alone in its console";
    const WindowsConsole console(in_, out_);
    EXPECT_TRUE(console.windowClosesAtEnd());
}

// A command prompt in the same console, as when the program is started from
// one: the console outlives the program, which ends at once.
TEST_F(ConsoleCompanyTest, WithACommandPromptBesideTheConsoleOutlivesTheProgram)
{
    const CommandPromptBeside prompt;
    ASSERT_TRUE(prompt.started());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (processesNow() < 2 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(processesNow(), 2U);
    const WindowsConsole console(in_, out_);
    EXPECT_FALSE(console.windowClosesAtEnd());
}

// Screens into a file: nobody reads them in the window, which need not wait.
TEST_F(ConsoleCompanyTest, ScreensIntoAFileAwaitNoKey)
{
    wchar_t folder[MAX_PATH];
    wchar_t name[MAX_PATH];
    ASSERT_NE(::GetTempPathW(MAX_PATH, folder), 0U);
    ASSERT_NE(::GetTempFileNameW(folder, L"enc", 0, name), 0U);
    const HANDLE file = ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    {
        const WindowsConsole console(in_, file);
        EXPECT_FALSE(console.windowClosesAtEnd());
    }
    ::CloseHandle(file);
}
