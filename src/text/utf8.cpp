/*
 * Reads characters off the front of a UTF-8 text and writes them back as bytes.
 */
#include "text/utf8.hpp"

// The text must not be empty, as the decoder looks at its first byte at once.
char32_t takeUtf8(std::string_view& text)
{
    constexpr char32_t kReplacement = 0xFFFD;
    const std::span<const unsigned char> bytes{reinterpret_cast<const unsigned char*>(text.data()),
                                               text.size()};
    const Utf8Char decoded = decodeUtf8(bytes, Utf8Rules::Lenient);
    if (decoded.status != Utf8Status::Ok) {
        // Skips one byte, not decoded.length: a text ending in E2 82 gives two replacement
        // characters.
        text.remove_prefix(1);
        return kReplacement;
    }
    text.remove_prefix(decoded.length);
    return decoded.ch;
}

// Splits ch into groups of six bits, highest first: U+00BB becomes C2 BB. The range is not
// checked, so ch must not exceed U+10FFFF.
void appendUtf8(std::string& out, char32_t ch)
{
    if (ch < 0x80U) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800U) {
        out += static_cast<char>(0xC0U | (ch >> 6U));
        out += static_cast<char>(0x80U | (ch & 0x3FU));
    } else if (ch < 0x10000U) {
        out += static_cast<char>(0xE0U | (ch >> 12U));
        out += static_cast<char>(0x80U | ((ch >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (ch & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (ch >> 18U));
        out += static_cast<char>(0x80U | ((ch >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((ch >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (ch & 0x3FU));
    }
}
