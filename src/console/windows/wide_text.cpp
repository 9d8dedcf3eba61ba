/*
 * Converts text between UTF-8 and UTF-16 in two passes: the first call measures the result, the
 * second fills a string of that size. Empty text, text too long for int and a failed measurement
 * all give an empty string.
 */
#include "console/windows/wide_text.hpp"

#include <windows.h>
#include <limits>

namespace {

// The conversions count in int; nothing the program shows comes near that.
bool fitsInt(std::size_t size)
{
    return size <= static_cast<std::size_t>(std::numeric_limits<int>::max());
}

}  // namespace

std::wstring wideFromUtf8(std::string_view utf8)
{
    // The system call fails on a length of zero, so empty text returns early.
    if (utf8.empty() || !fitsInt(utf8.size())) {
        return {};
    }
    const int length = static_cast<int>(utf8.size());
    const int units = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    if (units <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), units);
    return wide;
}

std::string utf8FromWide(std::wstring_view wide)
{
    if (wide.empty() || !fitsInt(wide.size())) {
        return {};
    }
    const int length = static_cast<int>(wide.size());
    // For CP_UTF8 the last two arguments must be null. One unit, U+20AC, measures 3 bytes here.
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}
