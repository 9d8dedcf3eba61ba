#include "console/web/web_display.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

// The page's side is the object handed to the program as its `page` option
// when the page starts it; see web/page.js.

// Hands one frame to the page's terminal.
EM_JS(void, encountersWriteFrame, (const unsigned char* bytes, std::size_t length),
      { Module["page"].write(HEAPU8.slice(bytes, bytes + length)); });

// Waits for the bytes of the next key press, at most capacity of them; sets
// *pressEnded to 1 when they are the last of that press. The program is
// suspended, and the page runs on, until a key comes.
EM_ASYNC_JS(int, encountersReadInput, (unsigned char* buffer, int capacity, int* pressEnded), {
    const input = await Module["page"].readInput(capacity);
    HEAPU8.set(input.bytes, buffer);
    HEAP32[pressEnded >> 2] = input.pressEnded ? 1 : 0;
    return input.bytes.length;
});

// The bytes of the key press waiting, as encountersReadInput gives them, or
// -1 at once when none is.
EM_JS(int, encountersTakeInput, (unsigned char* buffer, int capacity, int* pressEnded), {
    const input = Module["page"].takeInput(capacity);
    if (!input) {
        return -1;
    }
    HEAPU8.set(input.bytes, buffer);
    HEAP32[pressEnded >> 2] = input.pressEnded ? 1 : 0;
    return input.bytes.length;
});

// Sounds the tone and resolves once it is over.
EM_ASYNC_JS(void, encountersPlayTone, (int hertz, int milliseconds),
            { await Module["page"].playTone(hertz, milliseconds); });

EM_JS(void, encountersEnded, (), { Module["page"].ended(); });

WebDisplay::WebDisplay()
{
    frame_.reserve(FramePainter::kFrameBytes);
}

WebDisplay::~WebDisplay()
{
    encountersEnded();
}

void WebDisplay::show(const Screen& screen)
{
    frame_.clear();
    painter_.paint(screen, frame_);
    encountersWriteFrame(reinterpret_cast<const unsigned char*>(frame_.data()), frame_.size());
}

// The page reports each key press's bytes together; a key press that sends
// more bytes than are held at once (a long paste) is read on in parts.
Key WebDisplay::readKey(const Screen& /*screen*/)
{
    return input_.nextPressKey([](std::span<unsigned char> room) {
        int pressEnded = 0;
        const int got = encountersReadInput(room.data(), static_cast<int>(room.size()), &pressEnded);
        return std::pair{static_cast<std::size_t>(std::max(got, 0)), pressEnded != 0};
    });
}

// Of the keys pressed during the tone the first acts (KeyGate::Reason::Tone):
// the presses that came meanwhile are all read, and the others dropped.
void WebDisplay::playTone(int hertz, int milliseconds)
{
    encountersPlayTone(hertz, milliseconds);
    const auto acts = takeKeysTypedDuringTone(
        gate_, [this] { return input_.takePressed(); },
        [this] {
            const auto room = input_.room();
            int pressEnded = 0;
            const int got = encountersTakeInput(room.data(), static_cast<int>(room.size()), &pressEnded);
            if (got < 0) {
                return false;
            }
            input_.addedPress(static_cast<std::size_t>(got), pressEnded != 0);
            return true;
        },
        [this] { input_.drop(); });
    if (acts) {
        input_.putBack(*acts);
    }
}
