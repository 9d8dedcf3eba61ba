#pragma once

#include "console/display.hpp"

// A display that shows nothing and sounds nothing: what the screens draw
// stays in the Console's screen model, where the caller reads it. It is for
// running the screens' procedures off the terminal (the stretches rolled
// from the command line); no key ever comes from it.
class OffScreenDisplay final : public Display {
public:
    void show(const Screen& /*screen*/) override {}
    Key readKey(const Screen& /*screen*/) override { throw InputEnded{}; }
    void playTone(int /*hertz*/, int /*milliseconds*/) override {}
};
