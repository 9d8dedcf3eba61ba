#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

// A list of at most N items held in place, so that constant content can be
// written as a braced list without any storage outside the record.
template <class T, std::size_t N>
class FixedList {
public:
    constexpr FixedList() = default;

    // Too many items is a compile error in constant content.
    constexpr FixedList(std::initializer_list<T> items) { append(items); }

    constexpr void push_back(const T& item)
    {
        if (size_ == N) {
            throw "too many items for this list";
        }
        items_[size_++] = item;
    }

    template <class Range>
    constexpr void append(const Range& range)
    {
        for (const T& item : range) {
            push_back(item);
        }
    }

    [[nodiscard]] constexpr std::size_t size() const { return size_; }
    [[nodiscard]] constexpr bool empty() const { return size_ == 0; }
    [[nodiscard]] constexpr const T& operator[](std::size_t i) const { return items_[i]; }
    [[nodiscard]] constexpr const T* begin() const { return items_.data(); }
    [[nodiscard]] constexpr const T* end() const { return items_.data() + size_; }

private:
    std::array<T, N> items_{};
    std::size_t size_ = 0;
};
