#include "console/screen.hpp"

#include <algorithm>
#include <string>

void Screen::clear()
{
    cells_.fill(Cell{U' ', foreground_, background_});
    column_ = 1;
    row_ = 1;
}

void Screen::moveCursor(int column, int row)
{
    column_ = std::clamp(column, 1, kColumns);
    row_ = std::clamp(row, 1, kRows);
}

void Screen::put(char32_t ch)
{
    cells_[index(column_, row_)] = Cell{ch, foreground_, background_};
    if (++column_ > kColumns) {
        endLine();
    }
}

void Screen::write(std::string_view utf8)
{
    while (!utf8.empty()) {
        put(takeUtf8(utf8));
    }
}

void Screen::endLine()
{
    column_ = 1;
    if (row_ == kRows) {
        scrollUp();
    } else {
        ++row_;
    }
}

void Screen::scrollUp()
{
    std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
    std::fill(cells_.end() - kColumns, cells_.end(), Cell{U' ', foreground_, background_});
}

std::string Screen::rowText(int row) const
{
    std::string text;
    for (int column = 1; column <= kColumns; ++column) {
        appendUtf8(text, at(column, row).ch);
    }
    return text;
}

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
