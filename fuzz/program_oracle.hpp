#pragma once

// What the fuzz targets share: their checks, and the whole program run over
// an in-memory console whose every frame is checked against the screens the
// program may show at that point.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "console/display.hpp"

using Bytes = std::span<const unsigned char>;

// Reports the failed check and aborts, which the fuzzer takes as a find.
[[noreturn]] void fail(const std::string& why);

// The message is only put together when the check fails: building it for
// every check would cost more than the checks.
template <typename Why>
void check(bool holds, Why why)
{
    if (!holds) {
        fail(std::string(why()));
    }
}

std::string hex(Bytes bytes);

// Where the program's keys come from, one at a time, as a display reads them.
class KeySource {
public:
    virtual ~KeySource() = default;
    // The next key, or nothing once the keys have run out. repaint is set
    // when the display would paint the screen again before the key (the
    // window's size changed).
    virtual std::optional<Key> next(bool& repaint) = 0;
};

// Runs the program on the input. Byte 0 chooses where random numbers come
// from (even: drawn from the end of the input, four bytes a draw, then a
// fixed-seed generator once the bytes are used up; odd: the fixed-seed
// generator alone). makeKeys makes the source of keys over the bytes after
// it, which it reads from the front while the numbers are drawn from the
// back.
void checkProgram(Bytes input, const std::function<std::unique_ptr<KeySource>(Bytes&)>& makeKeys);
