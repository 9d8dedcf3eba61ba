#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// How strictly a UTF-8 sequence is read. Strict is for keys: it refuses
// overlong forms (a character spelt in more bytes than it needs, which would
// let three bytes type a "0"), surrogates and code points above U+10FFFF, so
// that no byte sequence but the plain byte types a listed key. Lenient is for
// the program's own texts and what a terminal shows: any sequence of the
// right shape stands for the character it spells.
enum class Utf8Rules : unsigned char { Strict, Lenient };

enum class Utf8Status : unsigned char {
    Ok,
    Malformed,   // length: the bytes of its longest well-formed start, at least 1
    Incomplete,  // the bytes end inside a sequence that may yet be well formed
};

struct Utf8Char {
    Utf8Status status = Utf8Status::Malformed;
    char32_t ch = 0;         // when Ok
    std::size_t length = 1;  // bytes taken

    friend constexpr bool operator==(const Utf8Char&, const Utf8Char&) = default;
};

namespace utf8_detail {

// A lead byte: the length of its sequence and the range its second byte must
// lie in; length 0 for a byte that starts no sequence.
struct Lead {
    std::size_t length;
    unsigned char secondMin;
    unsigned char secondMax;
};

constexpr Lead lead(unsigned char byte, Utf8Rules rules)
{
    if (byte < 0x80U) {
        return {1, 0, 0};
    }
    if (rules == Utf8Rules::Lenient) {
        const std::size_t length = (byte & 0xE0U) == 0xC0U   ? 2
                                   : (byte & 0xF0U) == 0xE0U ? 3
                                   : (byte & 0xF8U) == 0xF0U ? 4
                                                             : 0;
        return {length, 0x80, 0xBF};
    }
    if (byte >= 0xC2U && byte <= 0xDFU) {
        return {2, 0x80, 0xBF};
    }
    if (byte == 0xE0U) {
        return {3, 0xA0, 0xBF};
    }
    if (byte == 0xEDU) {
        return {3, 0x80, 0x9F};
    }
    if (byte >= 0xE1U && byte <= 0xEFU) {
        return {3, 0x80, 0xBF};
    }
    if (byte == 0xF0U) {
        return {4, 0x90, 0xBF};
    }
    if (byte >= 0xF1U && byte <= 0xF3U) {
        return {4, 0x80, 0xBF};
    }
    if (byte == 0xF4U) {
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0};  // a continuation byte, or one that never occurs in UTF-8
}

}  // namespace utf8_detail

// Decodes the character at the front of bytes (which are not empty).
constexpr Utf8Char decodeUtf8(std::span<const unsigned char> bytes, Utf8Rules rules)
{
    const utf8_detail::Lead lead = utf8_detail::lead(bytes[0], rules);
    if (lead.length == 0) {
        return {Utf8Status::Malformed, 0, 1};
    }
    if (lead.length == 1) {
        return {Utf8Status::Ok, bytes[0], 1};
    }
    char32_t ch = bytes[0] & (0xFFU >> (lead.length + 1));
    for (std::size_t i = 1; i < lead.length; ++i) {
        if (i >= bytes.size()) {
            return {Utf8Status::Incomplete, 0, bytes.size()};
        }
        const unsigned char min = i == 1 ? lead.secondMin : 0x80;
        const unsigned char max = i == 1 ? lead.secondMax : 0xBF;
        if (bytes[i] < min || bytes[i] > max) {
            return {Utf8Status::Malformed, 0, i};
        }
        ch = (ch << 6U) | (bytes[i] & 0x3FU);
    }
    return {Utf8Status::Ok, ch, lead.length};
}

// Decodes one character of text leniently from its front, advancing it. A
// byte that starts no whole sequence gives U+FFFD and is skipped alone.
char32_t takeUtf8(std::string_view& text);

// Appends the UTF-8 form of ch to out.
void appendUtf8(std::string& out, char32_t ch);

// The number of bytes of the UTF-8 form of ch.
constexpr std::size_t utf8Length(char32_t ch)
{
    return ch < 0x80U ? 1 : ch < 0x800U ? 2 : ch < 0x10000U ? 3 : 4;
}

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
