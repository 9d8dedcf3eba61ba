#pragma once

#include <string>

#include "console/frame_painter.hpp"
#include "console/key_gate.hpp"
#include "console/key_input.hpp"
#include "console/platform.hpp"
#include "console/screen.hpp"

// The screen in a web page: frames go to the page's terminal (80 x 25 cells)
// as the same escape sequences a real terminal gets, one write per frame; the
// bytes the page reports for each key press go through the same key decoder;
// the tone is played by the page. Waiting for a key or for the tone to end
// suspends the program and hands control back to the page until then.
// When it is let go, the program has ended: the page keeps what is shown and
// takes no more keys.
class WebDisplay final : public PlatformDisplay {
public:
    WebDisplay();
    ~WebDisplay() override;
    WebDisplay(const WebDisplay&) = delete;
    WebDisplay& operator=(const WebDisplay&) = delete;

    void show(const Screen& screen) override;
    Key readKey(const Screen& screen) override;
    void playTone(int hertz, int milliseconds) override;
    // The page's terminal has nothing below the screen: the screen stays.
    void moveBelowScreen() override {}

private:
    FramePainter painter_;
    std::string frame_;  // one frame, handed over in one write

    KeyInput input_;
    KeyGate gate_;  // for the keys typed during the tone
};
