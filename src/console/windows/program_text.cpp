#include "console/platform.hpp"

#include <windows.h>
#include <cstdio>

#include "console/portable_platform.hpp"
#include "console/windows/command_line_words.hpp"
#include "console/windows/wide_text.hpp"

// Windows hands main its arguments in the ANSI code page, which has no room
// for most characters: they are read from the command line as typed, in
// UTF-16, instead.
std::vector<std::string> programArguments(int /*argc*/, char** /*argv*/)
{
    const std::vector<std::wstring> words = commandLineWords(::GetCommandLineW());
    std::vector<std::string> arguments;
    for (std::size_t i = 1; i < words.size(); ++i) {
        arguments.push_back(utf8FromWide(words[i]));
    }
    return arguments;
}

// A console takes characters (WriteConsoleW); a pipe or a file takes the
// bytes, through the C runtime, which ends lines with CR LF.
bool writeText(TextStream stream, std::string_view utf8)
{
    std::FILE* file = stream == TextStream::Output ? stdout : stderr;
    const HANDLE handle = ::GetStdHandle(stream == TextStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || ::GetConsoleMode(handle, &mode) == FALSE) {
        return writeBytes(stream, utf8);
    }
    if (std::fflush(file) != 0) {
        return false;  // what was written through the C runtime goes first
    }
    const std::wstring wide = wideFromUtf8(utf8);
    std::wstring_view rest = wide;
    while (!rest.empty()) {
        DWORD written = 0;
        if (::WriteConsoleW(handle, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) ==
                FALSE ||
            written == 0) {
            return false;
        }
        rest.remove_prefix(written);
    }
    return true;
}

// _wfopen, not fopen, which would read the name in the ANSI code page.
std::FILE* openToRead(const std::string& utf8Name)
{
    return ::_wfopen(wideFromUtf8(utf8Name).c_str(), L"rb");
}
