// A Windows program for the end-to-end tests: looks into the console of a
// program that runs in a console window of its own (started with
// `wine start`), which no terminal shows, and types into it.
//
//   console_peek.exe PROGRAM REPORT STEP...
//
// Finds the running PROGRAM by its file name (waiting for it to start),
// attaches to its console once the program shows something in it (so that
// the program has seen itself alone in its console at its start) and takes
// the steps in order:
//
//   ROW=TEXT   waits until row ROW of the console's window (from 1) reads
//              TEXT, blanks at its end aside
//   key:C      types the character C, a key pressed and let go
//   ctrl-c     types Ctrl-C, which the console turns into its control event
//              for every process it serves (this one lets it pass)
//   rows       writes the window's rows to REPORT, one line each, blanks at
//              their end removed
//   running    makes sure the program still runs half a second later
//   exit=N     waits for the program to end, and makes sure it ended with
//              exit code N
//
// Exits 0 once every step is taken, 1 when one cannot be (said on standard
// error), 2 for a wrong call. Every wait gives up after 30 s.

#include <windows.h>
// After windows.h, whose types it uses.
#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr auto kPatience = std::chrono::seconds(30);
constexpr auto kLookAgain = std::chrono::milliseconds(50);
constexpr auto kLetItStart = std::chrono::seconds(2);
constexpr DWORD kPatienceMs = 30000;
constexpr DWORD kStillRunning = 500;

template <typename Condition>
bool eventually(Condition condition)
{
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(kLookAgain);
    }
    return true;
}

DWORD findProcess(const std::wstring& name)
{
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return 0;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    DWORD found = 0;
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more != FALSE && found == 0;
         more = ::Process32NextW(snapshot, &entry)) {
        if (::_wcsicmp(entry.szExeFile, name.c_str()) == 0) {
            found = entry.th32ProcessID;
        }
    }
    ::CloseHandle(snapshot);
    return found;
}

HANDLE openConsole(const wchar_t* name)
{
    return ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
}

// The rows of the console's window, as UTF-8, blanks at their end removed.
std::vector<std::string> windowRows(HANDLE out)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(out, &info) == FALSE) {
        return {};
    }
    std::vector<std::string> rows;
    for (SHORT row = info.srWindow.Top; row <= info.srWindow.Bottom; ++row) {
        std::wstring cells(static_cast<std::size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(out, cells.data(), static_cast<DWORD>(cells.size()), COORD{0, row},
                                      &read);
        cells.resize(read);
        while (!cells.empty() && cells.back() == L' ') {
            cells.pop_back();
        }
        std::string text(cells.size() * 4, '\0');
        const int length =
            ::WideCharToMultiByte(CP_UTF8, 0, cells.data(), static_cast<int>(cells.size()), text.data(),
                                  static_cast<int>(text.size()), nullptr, nullptr);
        text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
        rows.push_back(text);
    }
    return rows;
}

bool typeKey(HANDLE in, wchar_t ch, WORD virtualKey, DWORD state = 0)
{
    INPUT_RECORD records[2]{};
    for (int i = 0; i < 2; ++i) {
        records[i].EventType = KEY_EVENT;
        records[i].Event.KeyEvent.bKeyDown = i == 0 ? TRUE : FALSE;
        records[i].Event.KeyEvent.wRepeatCount = 1;
        records[i].Event.KeyEvent.wVirtualKeyCode = virtualKey;
        records[i].Event.KeyEvent.uChar.UnicodeChar = ch;
        records[i].Event.KeyEvent.dwControlKeyState = state;
    }
    DWORD written = 0;
    return ::WriteConsoleInputW(in, records, 2, &written) != FALSE && written == 2;
}

int fail(const std::string& why)
{
    (void)std::fprintf(stderr, "console_peek: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        (void)std::fprintf(stderr, "usage: console_peek PROGRAM REPORT STEP...\n");
        return 2;
    }
    std::wstring name;
    for (const char* c = argv[1]; *c != '\0'; ++c) {
        name += static_cast<wchar_t>(static_cast<unsigned char>(*c));
    }
    DWORD pid = 0;
    if (!eventually([&] { return (pid = findProcess(name)) != 0; })) {
        return fail(std::string(argv[1]) + " did not start");
    }
    // The program looks at who shares its console as it starts: this one
    // joins it only once it has had ample time for that, and makes sure it
    // had (its first screen is up), or a test would see a shared console.
    std::this_thread::sleep_for(kLetItStart);
    const HANDLE program = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (program == nullptr) {
        return fail("cannot follow " + std::string(argv[1]));
    }
    ::FreeConsole();
    if (!eventually([&] { return ::AttachConsole(pid) != FALSE; })) {
        return fail("cannot attach to the console of " + std::string(argv[1]));
    }
    ::SetConsoleCtrlHandler(nullptr, TRUE);
    const HANDLE in = openConsole(L"CONIN$");
    const HANDLE out = openConsole(L"CONOUT$");
    const std::vector<std::string> first = windowRows(out);
    if (first.empty() ||
        std::all_of(first.begin(), first.end(), [](const std::string& row) { return row.empty(); })) {
        return fail("joined the console before " + std::string(argv[1]) + " showed anything in it");
    }
    for (int i = 3; i < argc; ++i) {
        const std::string step = argv[i];
        const std::size_t equals = step.find('=');
        if (step.rfind("key:", 0) == 0 && step.size() == 5) {
            const auto ch = static_cast<wchar_t>(step[4]);
            if (!typeKey(in, ch, static_cast<WORD>(std::towupper(ch)))) {
                return fail("cannot type " + step);
            }
        } else if (step == "ctrl-c") {
            if (!typeKey(in, L'\x03', 'C', LEFT_CTRL_PRESSED)) {
                return fail("cannot type Ctrl-C");
            }
        } else if (step == "rows") {
            std::FILE* report = std::fopen(argv[2], "wb");
            if (report == nullptr) {
                return fail("cannot write the report");
            }
            for (const std::string& row : windowRows(out)) {
                (void)std::fprintf(report, "%s\n", row.c_str());
            }
            if (std::fclose(report) != 0) {
                return fail("cannot write the report");
            }
        } else if (step == "running") {
            if (::WaitForSingleObject(program, kStillRunning) != WAIT_TIMEOUT) {
                return fail(std::string(argv[1]) + " has ended");
            }
        } else if (step.rfind("exit=", 0) == 0) {
            DWORD status = 0;
            if (::WaitForSingleObject(program, kPatienceMs) != WAIT_OBJECT_0 ||
                ::GetExitCodeProcess(program, &status) == FALSE) {
                return fail(std::string(argv[1]) + " did not end");
            }
            if (std::to_string(status) != step.substr(5)) {
                return fail(std::string(argv[1]) + " ended with " + std::to_string(status));
            }
        } else if (equals != std::string::npos && equals > 0) {
            const auto row = static_cast<std::size_t>(std::stoul(step.substr(0, equals)));
            const std::string text = step.substr(equals + 1);
            if (!eventually([&] {
                    const std::vector<std::string> rows = windowRows(out);
                    return row >= 1 && row <= rows.size() && rows[row - 1] == text;
                })) {
                return fail("row " + std::to_string(row) + " never read \"" + text + "\"");
            }
        } else {
            (void)std::fprintf(stderr, "console_peek: unknown step %s\n", step.c_str());
            return 2;
        }
    }
    return 0;
}
