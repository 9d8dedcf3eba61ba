#include "console/key_decoder.hpp"

namespace {

constexpr unsigned char kEsc = 0x1B;

using Bytes = std::span<const unsigned char>;

// What a decoder gives when the bytes so far are the start of a longer
// sequence: nothing yet while more may come, or the bytes there are as one
// key nobody lists once nothing more will.
std::optional<DecodedKey> incomplete(Bytes bytes, bool final)
{
    if (!final) {
        return std::nullopt;
    }
    return DecodedKey{kUnlistedKey, bytes.size()};
}

constexpr bool isParameter(unsigned char byte)
{
    return byte >= 0x30U && byte <= 0x3FU;
}
constexpr bool isIntermediate(unsigned char byte)
{
    return byte >= 0x20U && byte <= 0x2FU;
}
constexpr bool isFinal(unsigned char byte)
{
    return byte >= 0x40U && byte <= 0x7EU;
}

// A UTF-8 lead byte: the length of its sequence and the range its second byte
// must lie in. Those ranges leave out overlong forms (a letter spelt in more
// bytes than it needs, which would otherwise let three bytes type a "0"),
// surrogates and code points above U+10FFFF.
struct Utf8Lead {
    std::size_t length;
    unsigned char secondMin;
    unsigned char secondMax;
};

constexpr Utf8Lead utf8Lead(unsigned char lead)
{
    if (lead < 0x80U) {
        return {1, 0, 0};
    }
    if (lead >= 0xC2U && lead <= 0xDFU) {
        return {2, 0x80, 0xBF};
    }
    if (lead == 0xE0U) {
        return {3, 0xA0, 0xBF};
    }
    if (lead == 0xEDU) {
        return {3, 0x80, 0x9F};
    }
    if (lead >= 0xE1U && lead <= 0xEFU) {
        return {3, 0x80, 0xBF};
    }
    if (lead == 0xF0U) {
        return {4, 0x90, 0xBF};
    }
    if (lead >= 0xF1U && lead <= 0xF3U) {
        return {4, 0x80, 0xBF};
    }
    if (lead == 0xF4U) {
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0};  // a continuation byte, or one that never occurs in UTF-8
}

// A malformed sequence is one unlisted key for its longest valid start, so
// the byte that broke it is read again as the start of the next key.
std::optional<DecodedKey> decodeUtf8(Bytes bytes, bool final)
{
    const Utf8Lead lead = utf8Lead(bytes[0]);
    if (lead.length == 0) {
        return DecodedKey{kUnlistedKey, 1};
    }
    if (lead.length == 1) {
        return DecodedKey{bytes[0], 1};
    }
    char32_t ch = bytes[0] & (0xFFU >> (lead.length + 1));
    for (std::size_t i = 1; i < lead.length; ++i) {
        if (i >= bytes.size()) {
            return incomplete(bytes, final);
        }
        const unsigned char min = i == 1 ? lead.secondMin : 0x80;
        const unsigned char max = i == 1 ? lead.secondMax : 0xBF;
        if (bytes[i] < min || bytes[i] > max) {
            return DecodedKey{kUnlistedKey, i};
        }
        ch = (ch << 6U) | (bytes[i] & 0x3FU);
    }
    return DecodedKey{ch, lead.length};
}

// Parameters then a final byte, from start on: ESC [ 1 5 ; 2 ~, ESC O 2 P.
// A byte that fits neither cuts the sequence short and starts the next key.
// Some terminals end their shifted keys with '$' (ESC [ 3 $), which would
// otherwise be an intermediate byte that waits for a final one.
std::optional<DecodedKey> decodeParametersAndFinal(Bytes bytes, std::size_t start, bool intermediates,
                                                   bool final)
{
    std::size_t i = start;
    while (i < bytes.size() && isParameter(bytes[i])) {
        ++i;
    }
    while (intermediates && i < bytes.size() && isIntermediate(bytes[i]) && bytes[i] != '$') {
        ++i;
    }
    if (i == bytes.size()) {
        return incomplete(bytes, final);
    }
    const bool ends = isFinal(bytes[i]) || (intermediates && bytes[i] == '$');
    return DecodedKey{kUnlistedKey, ends ? i + 1 : i};
}

// ESC [ parameters final, or the Linux console's F1 to F5: ESC [ [ letter.
std::optional<DecodedKey> decodeCsi(Bytes bytes, bool final)
{
    if (bytes.size() > 2 && bytes[2] == '[') {
        if (bytes.size() == 3) {
            return incomplete(bytes, final);
        }
        return DecodedKey{kUnlistedKey, isFinal(bytes[3]) ? 4U : 3U};
    }
    return decodeParametersAndFinal(bytes, 2, true, final);
}

std::optional<DecodedKey> decodeEscape(Bytes bytes, bool final);

// ESC ESC: Alt with an arrow or function key on terminals that send Alt as
// a leading ESC (ESC ESC [ A) is one key; otherwise the first ESC is a key
// of its own.
std::optional<DecodedKey> decodeDoubleEscape(Bytes bytes, bool final)
{
    if (bytes.size() == 2) {
        return final ? std::optional<DecodedKey>{DecodedKey{kEsc, 1}} : std::nullopt;
    }
    if (bytes[2] != '[' && bytes[2] != 'O') {
        return DecodedKey{kEsc, 1};
    }
    const auto rest = decodeEscape(bytes.subspan(1), final);
    if (!rest) {
        return std::nullopt;
    }
    return DecodedKey{kUnlistedKey, 1 + rest->length};
}

std::optional<DecodedKey> decodeEscape(Bytes bytes, bool final)
{
    if (bytes.size() == 1) {
        return final ? std::optional<DecodedKey>{DecodedKey{kEsc, 1}} : std::nullopt;
    }
    const unsigned char second = bytes[1];
    if (second == '[') {
        return decodeCsi(bytes, final);
    }
    if (second == 'O') {  // SS3: F1 to F4 and the keypad on some terminals
        return decodeParametersAndFinal(bytes, 2, false, final);
    }
    if (second == kEsc) {
        return decodeDoubleEscape(bytes, final);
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
