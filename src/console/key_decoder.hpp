#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "console/display.hpp"

// One key press decoded from the front of the bytes a terminal sent.
struct DecodedKey {
    Key key = kUnlistedKey;
    std::size_t length = 0;  // bytes it took
};

// Decodes the first key press in bytes. A printable ASCII byte or control
// byte is its own key; a UTF-8 letter is one key (its code point); an escape
// sequence (arrows, function keys, Alt with a key) is one kUnlistedKey; a lone
// ESC is the key 0x1B; malformed UTF-8 (overlong forms included) is
// kUnlistedKey, so no byte sequence but the plain byte types a listed key.
// When bytes may be the start of a longer sequence and more may follow (final
// is false), gives nothing so the caller can wait. A key given with final
// false stays the same however many bytes come after it.
[[nodiscard]] std::optional<DecodedKey> decodeKey(std::span<const unsigned char> bytes, bool final);
