#pragma once

#include <termios.h>
#include <string>
#include <vector>

#include "console/byte_pipe.hpp"
#include "console/frame_painter.hpp"
#include "console/key_gate.hpp"
#include "console/key_input.hpp"
#include "console/platform.hpp"
#include "console/posix/signals.hpp"
#include "console/screen.hpp"
#include "console/window_fit.hpp"

// The real terminal: raw key input without echo, painting the screen model
// as escape sequences (only the cells that changed, one write per frame), the
// bell, window sizes, suspend and resume, and the terminal's modes restored
// however the program ends. Only one may exist at a time: a second is
// refused with std::logic_error.
//
// Either side may be a pipe or a file instead of a terminal: keys are then
// read byte by byte as they come and frames written as they are, and only
// what applies to the side that is a terminal is done.
class Terminal final : public PlatformDisplay {
public:
    // Without colours, every screen is drawn in the terminal's own colours.
    Terminal(int inputFd, int outputFd, bool colours = true);
    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    void show(const Screen& screen) override;
    Key readKey(const Screen& screen) override;
    void playTone(int hertz, int milliseconds) override;

    // Leaves the cursor below the drawn screen, for an end that is not the
    // exit screen, so that what comes next does not write over it.
    void moveBelowScreen() override;

private:
    void enterRawMode();
    void leaveRawMode();
    void handleEvents(const Screen& screen);
    void suspend(const Screen& screen);
    void repaintAll(const Screen& screen);
    [[nodiscard]] bool takeResize();
    void readWindowSize();
    void paint(const Screen& screen, WindowFit fit);
    void paintNotice(const std::vector<std::string>& lines);
    void dropTypedKeys();
    void send(std::string_view bytes);
    [[nodiscard]] InputWait waitForInput(int timeoutMs);
    [[nodiscard]] bool fillInput(int timeoutMs);
    [[nodiscard]] bool readWaiting();

    TerminalSignals signals_;  // first: a second terminal is refused before anything is touched
    int in_;
    int out_;
    bool inputIsTerminal_;
    bool outputIsTerminal_;
    bool linuxConsole_ = false;
    termios saved_{};
    bool rawActive_ = false;

    WindowSize window_;

    FramePainter painter_;
    std::string frame_;  // one frame, sent in one write

    KeyInput input_;
    KeyGate gate_;
    WindowNotice notice_{gate_};
};
