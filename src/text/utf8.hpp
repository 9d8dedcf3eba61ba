#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Decodes one UTF-8 character from the front of text, advancing it.
// A malformed byte gives U+FFFD and is skipped alone.
char32_t takeUtf8(std::string_view& text);

// Appends the UTF-8 form of ch to out.
void appendUtf8(std::string& out, char32_t ch);

// The number of characters (cells) in a UTF-8 text.
constexpr std::size_t cellCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++count;
        }
    }
    return count;
}
