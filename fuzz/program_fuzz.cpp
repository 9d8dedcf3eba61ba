// Arbitrary bytes as keys: through the key decoder, through the terminal's
// reading of keys from a pipe and the browser's reading of key presses, and
// through the whole program over an in-memory console whose every frame is
// checked against the screens the program may show at that point.
//
// Input layout: byte 0 chooses where random numbers come from (bit 0, see
// checkProgram) and how the program reads the keys (bit 1: set, as key
// presses split at each 0xFF, as the browser page reports them; clear, as
// bytes a terminal sends); the bytes after it are the keys, read from the
// front. The key presses' reading is checked on its own for every input.

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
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

// ---- Key presses, as the browser page reports them --------------------------

// The bytes as key presses, split at each 0xFF (which no key sends), each
// press's bytes handed over together, in parts where they do not fit.
class Presses {
public:
    explicit Presses(Bytes& bytes) : bytes_(bytes) {}

    std::pair<std::size_t, bool> read(std::span<unsigned char> room)
    {
        if (bytes_.empty()) {
            throw InputEnded{};  // the page would wait for ever
        }
        const std::size_t press = std::min(
            bytes_.size(),
            static_cast<std::size_t>(std::find(bytes_.begin(), bytes_.end(), 0xFF) - bytes_.begin()));
        const std::size_t count = std::min(press, room.size());
        std::copy_n(bytes_.begin(), count, room.begin());
        bytes_ = bytes_.subspan(count);
        const bool ended = count == press;
        if (ended && !bytes_.empty()) {
            bytes_ = bytes_.subspan(1);  // the 0xFF that ends it
        }
        return {count, ended};
    }

private:
    Bytes& bytes_;
};

// The keys read from presses are each press's keys, decoded as they stand at
// its end: no key runs on into the next press.
void checkPressReads(Bytes keyBytes)
{
    std::vector<Key> expected;
    Bytes rest = keyBytes;
    while (!rest.empty()) {
        const auto end = std::find(rest.begin(), rest.end(), 0xFF);
        const Bytes press = rest.first(static_cast<std::size_t>(end - rest.begin()));
        for (const DecodedKey& key : decodeAll(press, KeyInput::kBytes)) {
            expected.push_back(key.key);
        }
        rest = rest.subspan(std::min(rest.size(), press.size() + 1));
    }
    std::vector<Key> read;
    Bytes bytes = keyBytes;
    Presses presses(bytes);
    KeyInput input;
    try {
        for (;;) {
            read.push_back(
                input.nextPressKey([&](std::span<unsigned char> room) { return presses.read(room); }));
            check(read.size() <= keyBytes.size(), [&] { return "more keys than bytes"; });
        }
    } catch (const InputEnded&) {
    }
    check(read == expected, [&] { return "the presses gave other keys than their bytes: " + hex(keyBytes); });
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

// The keys as the browser page reports them, press by press.
class PressKeys final : public KeySource {
public:
    explicit PressKeys(Bytes& bytes) : presses_(bytes) {}

    std::optional<Key> next(bool& /*repaint*/) override
    {
        try {
            return input_.nextPressKey([this](std::span<unsigned char> room) { return presses_.read(room); });
        } catch (const InputEnded&) {
            return std::nullopt;
        }
    }

private:
    Presses presses_;
    KeyInput input_;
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
    checkPressReads(input.subspan(1));
    if ((input[0] & 2U) != 0) {
        checkProgram(input, [](Bytes& keys) { return std::make_unique<PressKeys>(keys); });
    } else {
        checkProgram(input, [](Bytes& keys) { return std::make_unique<DecodedKeys>(keys); });
    }
    return 0;
}
