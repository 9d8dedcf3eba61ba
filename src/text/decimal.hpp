#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The decimal digits of a number, held in place: no heap, any unsigned up
// to 64 bits.
class DecimalDigits {
public:
    constexpr explicit DecimalDigits(std::uint64_t number)
    {
        do {
            digits_[--start_] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number != 0);
    }

    [[nodiscard]] constexpr std::string_view view() const
    {
        return {digits_.data() + start_, digits_.size() - start_};
    }

private:
    std::array<char, 20> digits_{};  // 18446744073709551615 has twenty
    std::size_t start_ = digits_.size();
};

// The number of decimal digits of a number.
[[nodiscard]] constexpr std::size_t decimalLength(std::uint64_t number)
{
    return DecimalDigits(number).view().size();
}

// Appends the decimal digits of a number.
void appendDecimal(std::string& out, unsigned number);
void appendDecimal(std::string& out, std::uint64_t number);
// Any other type is refused, a signed one above all: a negative number would
// turn into a huge one. The caller converts what it knows is not negative.
template <typename Number>
void appendDecimal(std::string& out, Number number) = delete;
