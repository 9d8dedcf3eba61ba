#pragma once

#include <string>
#include <string_view>

// UTF-8 as the console's UTF-16 and back, by the system's own conversion:
// what cannot be converted (a broken sequence, half a surrogate pair) becomes
// U+FFFD, so nothing is dropped unseen.
[[nodiscard]] std::wstring wideFromUtf8(std::string_view utf8);
[[nodiscard]] std::string utf8FromWide(std::wstring_view wide);
