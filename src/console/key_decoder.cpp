#include "console/key_decoder.hpp"

namespace {

constexpr unsigned char kEsc = 0x1B;

constexpr bool isContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// Length of the UTF-8 sequence a lead byte starts, or 0 for a byte that
// cannot start one.
constexpr std::size_t utf8Length(unsigned char lead)
{
    if (lead < 0x80U) {
        return 1;
    }
    if (lead >= 0xC2U && lead <= 0xDFU) {
        return 2;
    }
    if (lead >= 0xE0U && lead <= 0xEFU) {
        return 3;
    }
    if (lead >= 0xF0U && lead <= 0xF4U) {
        return 4;
    }
    return 0;
}

std::optional<DecodedKey> decodeUtf8(std::span<const unsigned char> bytes, bool final)
{
    const std::size_t length = utf8Length(bytes[0]);
    if (length == 0) {
        return DecodedKey{kUnlistedKey, 1};
    }
    if (length == 1) {
        return DecodedKey{bytes[0], 1};
    }
    char32_t ch = bytes[0] & (0xFFU >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size()) {
            return final ? std::optional<DecodedKey>{DecodedKey{kUnlistedKey, i}} : std::nullopt;
        }
        if (!isContinuation(bytes[i])) {
            return DecodedKey{kUnlistedKey, i};
        }
        ch = (ch << 6U) | (bytes[i] & 0x3FU);
    }
    return DecodedKey{ch, length};
}

// ESC [ parameters intermediates final, or the Linux console's ESC [ [ letter.
std::optional<DecodedKey> decodeCsi(std::span<const unsigned char> bytes, bool final)
{
    std::size_t i = 2;
    if (i < bytes.size() && bytes[i] == '[') {
        if (i + 1 < bytes.size()) {
            return DecodedKey{kUnlistedKey, i + 2};
        }
        return final ? std::optional<DecodedKey>{DecodedKey{kUnlistedKey, bytes.size()}} : std::nullopt;
    }
    while (i < bytes.size() && bytes[i] >= 0x20U && bytes[i] <= 0x3FU) {
        ++i;
    }
    if (i < bytes.size()) {
        // A final byte ends the sequence; anything else cuts it short.
        const bool hasFinal = bytes[i] >= 0x40U && bytes[i] <= 0x7EU;
        return DecodedKey{kUnlistedKey, hasFinal ? i + 1 : i};
    }
    return final ? std::optional<DecodedKey>{DecodedKey{kUnlistedKey, bytes.size()}} : std::nullopt;
}

std::optional<DecodedKey> decodeEscape(std::span<const unsigned char> bytes, bool final)
{
    if (bytes.size() == 1) {
        return final ? std::optional<DecodedKey>{DecodedKey{kEsc, 1}} : std::nullopt;
    }
    const unsigned char second = bytes[1];
    if (second == '[') {
        return decodeCsi(bytes, final);
    }
    if (second == 'O') {  // SS3: F1 to F4 and the keypad on some terminals
        if (bytes.size() > 2) {
            return DecodedKey{kUnlistedKey, 3};
        }
        return final ? std::optional<DecodedKey>{DecodedKey{kUnlistedKey, 2}} : std::nullopt;
    }
    if (second == kEsc) {  // ESC typed twice: the first one stands alone
        return DecodedKey{kEsc, 1};
    }
    // Alt with a key: ESC then that key's bytes.
    const auto rest = decodeUtf8(bytes.subspan(1), final);
    if (!rest) {
        return std::nullopt;
    }
    return DecodedKey{kUnlistedKey, 1 + rest->length};
}

}  // namespace

std::optional<DecodedKey> decodeKey(std::span<const unsigned char> bytes, bool final)
{
    if (bytes.empty()) {
        return std::nullopt;
    }
    if (bytes[0] == kEsc) {
        return decodeEscape(bytes, final);
    }
    return decodeUtf8(bytes, final);
}
