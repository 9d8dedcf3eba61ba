#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

// Text built while compiling and held in place, N characters at the most:
// for constant lines that the build reads back out of an object file (the
// facts the manual page and the package state, cmake/facts.cmake). More
// than N characters does not build.
template <std::size_t N>
class FixedText {
public:
    // The most digits appendNumber writes.
    static constexpr std::size_t kMostDigits = std::numeric_limits<std::uint64_t>::digits10 + 1;

    constexpr void append(std::string_view piece)
    {
        if (piece.size() > N - size_) {
            throw "the text is longer than its FixedText holds";
        }
        for (const char c : piece) {
            chars_[size_++] = c;
        }
    }

    constexpr void appendNumber(std::uint64_t value)
    {
        std::array<char, kMostDigits> digits{};
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count > 0) {
            append({&digits[--count], 1});
        }
    }

    [[nodiscard]] constexpr std::string_view view() const { return {chars_.data(), size_}; }

private:
    std::array<char, N> chars_{};
    std::size_t size_ = 0;
};
