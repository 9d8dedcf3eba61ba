#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "content/catalogue/content_check.hpp"

// What the reader and the writer of tables files share: how rolls, ranges
// and marks are written, near names, and what each fault of content says.

// The name among names nearest to name (by edits, letters' case aside), if
// one is near enough to be what was meant.
[[nodiscard]] std::optional<std::string_view> nearestName(std::string_view name,
                                                          std::span<const std::string_view> names);

// A range as "01-40", "91-00" or "07": two numbers of one to three digits.
// As a roll (rolls true), "00" is 100, as the tables print it.
[[nodiscard]] std::optional<std::pair<int, int>> readRange(std::string_view text, bool rolls);
// A roll range as the tables print it: "01-40", "91-00", "07".
[[nodiscard]] std::string rollRange(int low, int high);

[[nodiscard]] std::optional<RowMark> readMark(std::string_view text);
[[nodiscard]] std::string_view markName(RowMark mark);

// What is wrong and how to mend it.
[[nodiscard]] std::string describeContentFault(const ContentFaultAt& fault);
