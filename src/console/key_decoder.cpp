#include "console/key_decoder.hpp"

#include "text/utf8.hpp"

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

// A malformed sequence is one unlisted key for its longest valid start, so
// the byte that broke it is read again as the start of the next key.
std::optional<DecodedKey> decodeUtf8(Bytes bytes, bool final)
{
    const Utf8Char decoded = ::decodeUtf8(bytes, Utf8Rules::Strict);
    switch (decoded.status) {
    case Utf8Status::Ok:
        return DecodedKey{decoded.ch, decoded.length};
    case Utf8Status::Incomplete:
        return incomplete(bytes, final);
    case Utf8Status::Malformed:
        break;
    }
    return DecodedKey{kUnlistedKey, decoded.length};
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
