#pragma once

#include <windows.h>

#include "console/screen.hpp"

// A screen cell as a Windows console cell. The attribute is the PC's own
// byte: the background number times 16 plus the foreground number, which the
// console shows in the same sixteen colours as the screen's colour numbers.
// A console cell holds one UTF-16 unit, so a character beyond it (none of
// the program's texts has one) shows as U+FFFD.
[[nodiscard]] constexpr WORD consoleAttribute(const Cell& cell)
{
    return static_cast<WORD>(static_cast<unsigned>(cell.background) * 16U +
                             static_cast<unsigned>(cell.foreground));
}

[[nodiscard]] constexpr WCHAR consoleCharacter(char32_t ch)
{
    const bool oneUnit = ch < 0x10000U && (ch < 0xD800U || ch > 0xDFFFU);
    return static_cast<WCHAR>(oneUnit ? ch : 0xFFFDU);
}

[[nodiscard]] constexpr CHAR_INFO consoleCell(const Cell& cell)
{
    CHAR_INFO info{};
    info.Char.UnicodeChar = consoleCharacter(cell.ch);
    info.Attributes = consoleAttribute(cell);
    return info;
}

[[nodiscard]] constexpr bool sameCell(const CHAR_INFO& a, const CHAR_INFO& b)
{
    return a.Char.UnicodeChar == b.Char.UnicodeChar && a.Attributes == b.Attributes;
}
