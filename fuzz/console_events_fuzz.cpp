// Arbitrary bytes as the Windows console's input events: through the
// conversion of key events into keys, and those keys through the whole
// program over an in-memory console whose every frame is checked against the
// screens the program may show at that point, as the first target does for
// the keys a terminal sends.
//
// Input layout: byte 0 chooses where random numbers come from (see
// checkProgram); the bytes after it are the events, read from the front:
//
// - a byte below 0x80 is that character's key pressed (a letter with its
//   virtual key, as a keyboard gives it), so that the program's menus are
//   easy to reach;
// - any other byte starts an event of six bytes: the first byte's low two
//   bits are its kind (key event, window-size event, any other event) and
//   bit 2 whether the key goes down; then the repeat count, the virtual key,
//   the UTF-16 unit (two bytes, low first) and the modifiers (bit 0 right
//   Alt, 1 left Alt, 2 right Ctrl, 3 left Ctrl, 4 Shift, 5 an enhanced key).

#include <cctype>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "console/console_events.hpp"
#include "program_oracle.hpp"

namespace {

constexpr std::size_t kMaxInput = 4096;
constexpr std::size_t kLongEvent = 6;

ConsoleEvent pressOf(unsigned char character)
{
    const auto upper = static_cast<std::uint16_t>(std::toupper(character));
    return {.kind = ConsoleEvent::Kind::Key, .key = {.virtualKey = upper, .unit = character}};
}

ConsoleEvent longEvent(Bytes bytes)
{
    constexpr ConsoleEvent::Kind kKinds[] = {ConsoleEvent::Kind::Key, ConsoleEvent::Kind::Key,
                                             ConsoleEvent::Kind::WindowSize, ConsoleEvent::Kind::Other};
    constexpr std::uint32_t kModifiers[] = {ControlKeys::kRightAlt,  ControlKeys::kLeftAlt,
                                            ControlKeys::kRightCtrl, ControlKeys::kLeftCtrl,
                                            ControlKeys::kShift,     ControlKeys::kEnhancedKey};
    std::uint32_t modifiers = 0;
    for (std::size_t bit = 0; bit < std::size(kModifiers); ++bit) {
        if ((bytes[5] >> bit & 1U) != 0) {
            modifiers |= kModifiers[bit];
        }
    }
    return {.kind = kKinds[bytes[0] & 3U],
            .key = {.keyDown = (bytes[0] & 4U) != 0,
                    .repeatCount = bytes[1],
                    .virtualKey = bytes[2],
                    .unit = static_cast<char16_t>(bytes[3] | bytes[4] << 8U),
                    .controlKeys = modifiers}};
}

// A key the conversion gives is a character a screen could list (never half
// a surrogate pair, nothing beyond Unicode) or the unlisted key.
void checkConvertedKey(Key key)
{
    check(key == kUnlistedKey || (key <= 0x10FFFF && (key < 0xD800 || key > 0xDFFF)),
          [&] { return "the conversion gave no character: " + std::to_string(key); });
}

// Events read from the bytes as the console would hand them over, turned
// into keys by the conversion the Windows console uses.
class ConsoleEventKeys final : public KeySource {
public:
    explicit ConsoleEventKeys(Bytes& bytes) : bytes_(bytes) {}

    std::optional<Key> next(bool& repaint) override
    {
        while (keys_.empty()) {
            if (bytes_.empty()) {
                return std::nullopt;
            }
            ConsoleEvent event;
            if (bytes_[0] < 0x80U) {
                event = pressOf(bytes_[0]);
                bytes_ = bytes_.subspan(1);
            } else if (bytes_.size() >= kLongEvent) {
                event = longEvent(bytes_.first(kLongEvent));
                bytes_ = bytes_.subspan(kLongEvent);
            } else {
                bytes_ = {};
                return std::nullopt;
            }
            const std::size_t before = keys_.size();
            repaint = converter_.takeAll(std::span(&event, 1), keys_) || repaint;
            const unsigned presses = event.key.repeatCount == 0 ? 1U : event.key.repeatCount;
            // A half pair held from before may come out with this event's keys.
            check(keys_.size() - before <= presses + 1U,
                  [&] { return "more keys than the event's presses"; });
        }
        const Key key = keys_.front();
        keys_.pop_front();
        checkConvertedKey(key);
        return key;
    }

private:
    Bytes& bytes_;
    ConsoleKeys converter_;
    std::deque<Key> keys_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > kMaxInput) {
        return 0;
    }
    checkProgram(Bytes(data, size), [](Bytes& events) { return std::make_unique<ConsoleEventKeys>(events); });
    return 0;
}
