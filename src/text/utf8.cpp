#include "text/utf8.hpp"

char32_t takeUtf8(std::string_view& text)
{
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 0;
    char32_t ch = 0;
    if (lead < 0x80U) {
        text.remove_prefix(1);
        return lead;
    }
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        ch = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        ch = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        ch = lead & 0x07U;
    } else {
        text.remove_prefix(1);
        return kReplacement;
    }
    if (text.size() < length) {
        text.remove_prefix(1);
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0U) != 0x80U) {
            text.remove_prefix(1);
            return kReplacement;
        }
        ch = (ch << 6U) | (next & 0x3FU);
    }
    text.remove_prefix(length);
    return ch;
}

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
