// A Windows program for the end-to-end tests: runs a program in its own
// console and notes the console's state before and after it, so that a test
// can tell whether the program put the console back as it found it, as the
// POSIX tests compare stty -g before and after.
//
//   console_witness.exe REPORT PROGRAM
//
// REPORT gets three lines, "before ...", "after ..." (input mode, output
// mode, input and output code pages, colours, cursor size and whether it is
// shown) and "status N", the program's exit code. A Ctrl-C or Ctrl-Break
// typed meanwhile goes to the program; this one lets it pass.

#include <windows.h>
#include <cstdio>
#include <string>

namespace {

BOOL WINAPI letPass(DWORD /*event*/)
{
    return TRUE;
}

std::string consoleState(HANDLE in, HANDLE out)
{
    DWORD inputMode = 0;
    DWORD outputMode = 0;
    ::GetConsoleMode(in, &inputMode);
    ::GetConsoleMode(out, &outputMode);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    ::GetConsoleScreenBufferInfo(out, &info);
    CONSOLE_CURSOR_INFO cursor{};
    ::GetConsoleCursorInfo(out, &cursor);
    char line[200];  // room for every field at its widest
    (void)std::snprintf(line, sizeof line, "input %lx output %lx cp %u/%u colours %x cursor %lu %d",
                        static_cast<unsigned long>(inputMode), static_cast<unsigned long>(outputMode),
                        ::GetConsoleCP(), ::GetConsoleOutputCP(), info.wAttributes,
                        static_cast<unsigned long>(cursor.dwSize), cursor.bVisible != FALSE ? 1 : 0);
    return line;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        (void)std::fprintf(stderr, "usage: console_witness REPORT PROGRAM\n");
        return 2;
    }
    const HANDLE in = ::CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    const HANDLE out = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ::SetConsoleCtrlHandler(letPass, TRUE);
    const std::string before = consoleState(in, out);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string command = argv[2];
    if (::CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                         &process) == FALSE) {
        (void)std::fprintf(stderr, "console_witness: cannot start %s\n", argv[2]);
        return 2;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);

    const std::string after = consoleState(in, out);
    // Written under another name, then renamed: a test that finds REPORT
    // reads it whole, never as the empty or half-written file it is meanwhile.
    const std::string written = std::string(argv[1]) + ".new";
    std::FILE* report = std::fopen(written.c_str(), "wb");
    if (report == nullptr) {
        return 2;
    }
    // A report cut short must not pass for a whole one.
    const bool whole = std::fprintf(report, "before %s\nafter %s\nstatus %lu\n", before.c_str(),
                                    after.c_str(), static_cast<unsigned long>(status)) >= 0;
    const bool closed = std::fclose(report) == 0;
    if (!whole || !closed) {
        return 2;
    }
    return ::MoveFileExA(written.c_str(), argv[1], MOVEFILE_REPLACE_EXISTING) != FALSE ? 0 : 2;
}
