#pragma once

#include <windows.h>
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/byte_pipe.hpp"
#include "console/frame_painter.hpp"
#include "console/key_gate.hpp"
#include "console/key_input.hpp"
#include "console/platform.hpp"
#include "console/screen.hpp"
#include "console/window_fit.hpp"
#include "console/windows/console_guard.hpp"
#include "console/windows/console_keys.hpp"

// The Windows console: key events read one press at a time, the screen
// model written as console cells (one WriteConsoleOutputW per frame, for
// the cells that changed) into the part of the buffer the window shows, the
// tone, and the console put back however the program ends. No escape
// sequences are sent to a console, so it works the same on every console.
// Only one may exist at a time: a second is refused with std::logic_error.
//
// Either side may be a pipe or a file instead of a console, as on POSIX: the
// output then gets the escape sequences of the frame painter, the bytes the
// POSIX program writes there, and keys are read byte by byte as they come.
class WindowsConsole final : public PlatformDisplay {
public:
    // Without colours, every screen is drawn in the console's own colours.
    WindowsConsole(HANDLE input, HANDLE output, bool colours = true);
    ~WindowsConsole() override;
    WindowsConsole(const WindowsConsole&) = delete;
    WindowsConsole& operator=(const WindowsConsole&) = delete;

    void show(const Screen& screen) override;
    Key readKey(const Screen& screen) override;
    void playTone(int hertz, int milliseconds) override;
    void moveBelowScreen() override;
    [[nodiscard]] bool windowClosesAtEnd() const override;

private:
    void enterKeyMode();
    void enlargeWindow();
    [[nodiscard]] SMALL_RECT readWindow();
    void paintCells(const Screen& screen);
    void clearWindow();
    void placeCursor(COORD cursor);
    void paintNotice(const std::vector<std::string>& lines);
    void dropTypedKeys();
    void send(std::string_view bytes);
    void repaintIfResized(const Screen& screen);
    [[nodiscard]] bool readConsoleEvents();
    void takeKeysTypedDuringTone();
    [[nodiscard]] Key readByteKey();
    [[nodiscard]] bool fillInput(int timeoutMs);
    [[nodiscard]] bool waitForPipe(int timeoutMs);

    ConsoleGuard guard_;  // first: a second display is refused before anything is touched
    HANDLE in_;
    HANDLE out_;
    bool inputIsConsole_;
    bool outputIsConsole_;
    bool inputIsPipe_ = false;
    bool colours_;

    // A console's output: what its window shows of the screen, and where.
    std::array<CHAR_INFO, Screen::kColumns * Screen::kRows> next_{};
    std::array<CHAR_INFO, Screen::kColumns * Screen::kRows> shown_{};
    bool shownValid_ = false;
    SMALL_RECT window_{};
    COORD cursor_{-1, -1};

    // Any other output: the POSIX program's frames.
    FramePainter painter_;
    std::string frame_;

    // A console's input.
    ConsoleKeys keys_;
    std::deque<Key> pending_;

    // Any other input: bytes, decoded as on POSIX.
    KeyInput input_;

    // Whether the keys of either input act: not while the notice is up.
    KeyGate gate_;
    WindowNotice notice_{gate_};
};
