#pragma once

#include <stdexcept>

class Screen;

// A key press: the character it types, or kUnlistedKey for a key that types
// none (an arrow, a function key, Alt with a letter). No screen lists it.
using Key = char32_t;
inline constexpr Key kUnlistedKey = 0xFFFFFFFFU;

// Thrown by readKey when no key can come any more (the input has ended).
class InputEnded : public std::runtime_error {
public:
    InputEnded() : std::runtime_error("the keyboard input has ended") {}
};

// Thrown when the screen can no longer be shown (the output has closed).
class OutputClosed : public std::runtime_error {
public:
    OutputClosed() : std::runtime_error("the terminal output has closed") {}
};

// Where the screen is shown and keys come from: the real terminal, or a
// scripted stand-in in tests.
class Display {
public:
    virtual ~Display() = default;

    // Brings what is shown up to date with the screen.
    virtual void show(const Screen& screen) = 0;
    // Waits for one key press. The screen is passed so that it can be painted
    // again while waiting (after a resize or a resume). Throws InputEnded.
    virtual Key readKey(const Screen& screen) = 0;
    // Sounds a tone and returns when it is over.
    virtual void playTone(int hertz, int milliseconds) = 0;
};
