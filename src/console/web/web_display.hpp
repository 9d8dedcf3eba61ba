#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "console/frame_painter.hpp"
#include "console/open_display.hpp"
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
    // The bytes of input held at once; a longer run is taken in parts.
    static constexpr std::size_t kInputBytes = 256;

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
    void takeInput();

    FramePainter painter_;
    std::string frame_;  // one frame, handed over in one write

    std::array<unsigned char, kInputBytes> input_{};
    std::size_t inputStart_ = 0;
    std::size_t inputEnd_ = 0;
    bool pressEnded_ = true;  // the bytes held end where a key press's bytes end
};
