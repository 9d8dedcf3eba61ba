// Arbitrary bytes as keys: through the key decoder, through the terminal's
// reading of keys from a pipe, and through the whole program over an
// in-memory console whose every frame is checked against the screens the
// program may show at that point.
//
// Input layout: byte 0 chooses where random numbers come from (see
// checkProgram); the bytes after it are the keys, read from the front.

#include <fcntl.h>
#include <unistd.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "console/key_decoder.hpp"
#include "console/key_input.hpp"
#include "console/posix/terminal.hpp"
#include "console/screen.hpp"
#include "program_oracle.hpp"

namespace {

constexpr std::size_t kMaxInput = 4096;

// ---- The key decoder ------------------------------------------------------

// The key at the front of bytes as a reader that has all of them sees it:
// decoded as soon as it is whole, taken as it stands once nothing follows.
DecodedKey nextKey(Bytes bytes)
{
    if (const auto key = decodeKey(bytes, false)) {
        return *key;
    }
    const auto key = decodeKey(bytes, true);
    check(key.has_value(), [&] { return "no key from final bytes " + hex(bytes); });
    return *key;
}

// A key the decoder gives from the front of bytes: a sensible length; a
// listed key only from exactly its own UTF-8 bytes (never from an overlong or
// broken form); and the same key however many of the bytes after it had
// arrived when it was decoded, since a terminal delivers them in any chunks.
void checkDecodedKey(Bytes bytes, const DecodedKey& key)
{
    check(key.length >= 1 && key.length <= bytes.size(),
          [&] { return "length out of range for " + hex(bytes); });
    if (key.key != kUnlistedKey) {
        check(key.key <= 0x10FFFF && (key.key < 0xD800 || key.key > 0xDFFF),
              [&] { return "not a character: " + hex(bytes); });
        std::string own;
        appendUtf8(own, key.key);
        const Bytes taken = bytes.first(key.length);
        check(std::string(taken.begin(), taken.end()) == own,
              [&] { return "a key from bytes not its own: " + hex(taken); });
    }
    for (std::size_t prefix = 1; prefix <= key.length; ++prefix) {
        if (const auto early = decodeKey(bytes.first(prefix), false)) {
            check(early->key == key.key && early->length == key.length,
                  [&] { return "decided differently with fewer bytes: " + hex(bytes.first(key.length)); });
            break;
        }
    }
}

std::vector<DecodedKey> decodeAll(Bytes bytes, std::size_t window)
{
    std::vector<DecodedKey> keys;
    while (!bytes.empty()) {
        const Bytes seen = bytes.first(std::min(bytes.size(), window));
        // A window full of one unended sequence is taken as it stands.
        const DecodedKey key =
            seen.size() == window && !decodeKey(seen, false) ? *decodeKey(seen, true) : nextKey(seen);
        checkDecodedKey(seen, key);
        keys.push_back(key);
        bytes = bytes.subspan(key.length);
    }
    return keys;
}

// ---- The terminal reading keys from a pipe ---------------------------------

// Whatever chunks the terminal reads the bytes in, it reads the same keys as
// a decoder that sees at most its buffer's worth at a time, then ends.
void checkTerminalReads(Bytes keyBytes)
{
    static const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return;
    }
    if (!keyBytes.empty() &&
        ::write(pipeFds[1], keyBytes.data(), keyBytes.size()) != static_cast<ssize_t>(keyBytes.size())) {
        fail("pipe write");
    }
    ::close(pipeFds[1]);
    std::vector<Key> read;
    {
        Terminal terminal(pipeFds[0], nowhere);
        const Screen screen;
        try {
            for (;;) {
                read.push_back(terminal.readKey(screen));
                check(read.size() <= keyBytes.size(), [&] { return "more keys than bytes"; });
            }
        } catch (const InputEnded&) {
        }
    }
    ::close(pipeFds[0]);
    const std::vector<DecodedKey> expected = decodeAll(keyBytes, KeyInput::kBytes);
    check(read.size() == expected.size(), [&] {
        return "the terminal read " + std::to_string(read.size()) + " keys, not " +
               std::to_string(expected.size()) + ", from " + hex(keyBytes);
    });
    for (std::size_t i = 0; i < read.size(); ++i) {
        check(read[i] == expected[i].key,
              [&] { return "key " + std::to_string(i) + " differs from " + hex(keyBytes); });
    }
}

// ---- The whole program, its keys decoded from the bytes ------------------

class DecodedKeys final : public KeySource {
public:
    explicit DecodedKeys(Bytes& bytes) : bytes_(bytes) {}

    std::optional<Key> next(bool& /*repaint*/) override
    {
        if (bytes_.empty()) {
            return std::nullopt;
        }
        const DecodedKey key = nextKey(bytes_);
        bytes_ = bytes_.subspan(key.length);
        return key.key;
    }

private:
    Bytes& bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > kMaxInput) {
        return 0;
    }
    const Bytes input(data, size);
    decodeAll(input, input.size());
    checkTerminalReads(input.subspan(1));
    checkProgram(input, [](Bytes& keys) { return std::make_unique<DecodedKeys>(keys); });
    return 0;
}
