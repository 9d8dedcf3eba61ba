#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "console/key_input.hpp"

// The loops of a display whose output or input is a stream of bytes (a
// terminal, a pipe, a file), the same on every platform; each platform
// passes its own system calls.

// Sends every byte. write(rest) writes the start of rest and gives how many
// bytes it wrote (0 when it is to be tried again), or throws OutputClosed.
template <typename Write>
void sendAll(std::string_view bytes, Write write)
{
    while (!bytes.empty()) {
        bytes.remove_prefix(write(bytes));
    }
}

// What a wait for input bytes came to.
enum class InputWait {
    Readable,     // bytes are there, or an end the read tells
    TimedOut,     // the wait ran out with nothing to read
    Interrupted,  // something else is to be handled first (a signal); nothing read
    Ended,        // no byte can come any more
};

// Waits for input bytes with wait(timeoutMs) (forever when negative) and
// reads what there is into the input: read(room) gives the count of bytes
// it read into room, 0 when it was interrupted before any came, or nothing
// once the input has ended. False when the wait ran out with nothing read.
template <typename Wait, typename Read>
bool fillKeyInput(KeyInput& input, int timeoutMs, Wait wait, Read read)
{
    switch (wait(timeoutMs)) {
    case InputWait::TimedOut:
        return false;
    case InputWait::Interrupted:
        return true;
    case InputWait::Ended:
        input.end();
        return true;
    case InputWait::Readable:
        break;
    }
    if (const std::optional<std::size_t> got = read(input.room())) {
        input.added(*got);
    } else {
        input.end();
    }
    return true;
}
