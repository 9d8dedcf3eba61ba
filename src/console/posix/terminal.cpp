#include "console/posix/terminal.hpp"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <cerrno>
#include <ctime>
#include <optional>
#include <span>

#include "console/posix/linux_console.hpp"
#include "text/decimal.hpp"

namespace {

void sleepMilliseconds(int milliseconds)
{
    constexpr int kPerSecond = 1000;
    constexpr long kNanosecondsPerMillisecond = 1000000L;
    timespec left{milliseconds / kPerSecond, (milliseconds % kPerSecond) * kNanosecondsPerMillisecond};
    while (::nanosleep(&left, &left) == -1 && errno == EINTR) {
    }
}

// tcsetattr cut short by a signal (SIGCONT after a stop, say) is tried again.
void setModes(int fd, const termios& modes)
{
    while (::tcsetattr(fd, TCSANOW, &modes) == -1 && errno == EINTR) {
    }
}

}  // namespace

Terminal::Terminal(int inputFd, int outputFd, bool colours)
    : in_(inputFd),
      out_(outputFd),
      inputIsTerminal_(::isatty(inputFd) == 1),
      outputIsTerminal_(::isatty(outputFd) == 1),
      painter_(colours)
{
    frame_.reserve(FramePainter::kFrameBytes);
    linuxConsole_ = outputIsTerminal_ && isLinuxConsole(out_);
    inputIsTerminal_ = inputIsTerminal_ && ::tcgetattr(in_, &saved_) == 0;
    // With neither side a terminal there is nothing to restore, to suspend
    // from or to resize: the signals keep their usual effect.
    if (inputIsTerminal_ || outputIsTerminal_) {
        signals_.install({.in = in_, .out = out_, .outputIsTerminal = outputIsTerminal_, .saved = saved_});
    }
    enterRawMode();
    if (outputIsTerminal_) {
        readWindowSize();
    }
}

Terminal::~Terminal()
{
    try {
        send(kTerminalReset);
    } catch (const OutputClosed&) {
        // Nothing more can be shown; the modes below are restored all the same.
    }
    leaveRawMode();
}

// Turns off echo and line editing so that keys arrive one by one. Ctrl-C
// and Ctrl-Z keep their signals, which are handled above. The modes to put
// back are the ones found at start, also after a resume: read again then,
// they could be a shell's own line-editing modes of the moment.
void Terminal::enterRawMode()
{
    if (!inputIsTerminal_) {
        return;
    }
    termios raw = saved_;
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    setModes(in_, raw);
    rawActive_ = true;
    signals_.setRawActive(true);
}

void Terminal::leaveRawMode()
{
    if (rawActive_) {
        rawActive_ = false;
        signals_.setRawActive(false);
        setModes(in_, saved_);
    }
}

void Terminal::moveBelowScreen()
{
    try {
        send(kTerminalRestore);
    } catch (const OutputClosed&) {
    }
}

void Terminal::readWindowSize()
{
    winsize size{};
    if (::ioctl(out_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        window_ = {.columns = size.ws_col, .rows = size.ws_row};
    }
}

// Reads the window size again after a SIGWINCH; true when it changed.
bool Terminal::takeResize()
{
    if (!signals_.takeResize()) {
        return false;
    }
    const WindowSize old = window_;
    readWindowSize();
    return window_ != old;
}

void Terminal::show(const Screen& screen)
{
    // A resize not yet handled: paint for the window as it is now, so that a
    // frame never goes to a window it does not fit.
    if (takeResize()) {
        painter_.invalidate();
        notice_.forget();
    }
    const WindowNotice::Step step = notice_.update(screen, window_);
    if (step.fit.showsScreen()) {
        if (step.dropTypedKeys) {
            dropTypedKeys();
        }
        paint(screen, step.fit);
    } else if (step.write != nullptr) {
        paintNotice(*step.write);
    }
}

void Terminal::repaintAll(const Screen& screen)
{
    painter_.invalidate();
    notice_.forget();
    show(screen);
}

// Keys typed while the notice was up were typed at a screen nobody could
// see: the ones read and the ones still waiting in the terminal are dropped.
void Terminal::dropTypedKeys()
{
    input_.drop();
    if (inputIsTerminal_) {
        ::tcflush(in_, TCIFLUSH);
    }
}

void Terminal::send(std::string_view bytes)
{
    sendAll(bytes, [this](std::string_view rest) -> std::size_t {
        const auto written = ::write(out_, rest.data(), rest.size());
        if (written >= 0) {
            return static_cast<std::size_t>(written);
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // An output someone else set non-blocking: wait until it drains.
            pollfd fd{out_, POLLOUT, 0};
            ::poll(&fd, 1, -1);
            return 0;
        }
        if (errno == EINTR) {
            return 0;
        }
        throw OutputClosed{};
    });
}

void Terminal::paint(const Screen& screen, WindowFit fit)
{
    frame_.clear();
    painter_.paint(screen, fit, frame_);
    send(frame_);
}

// Shown instead of the screen while the window is too small for it, each
// line placed on its own row so that nothing scrolls.
void Terminal::paintNotice(const std::vector<std::string>& lines)
{
    frame_.clear();
    frame_ += "\x1b[0m\x1b[2J";
    unsigned row = 1;
    for (const std::string& line : lines) {
        frame_ += "\x1b[";
        appendDecimal(frame_, row++);
        frame_ += 'H';
        frame_ += line;
    }
    send(frame_);
    painter_.invalidate();
}

void Terminal::playTone(int hertz, int milliseconds)
{
    frame_.clear();
    if (linuxConsole_) {
        // The Linux console keeps a bell pitch and length for every program
        // after this one, so its defaults go back right after the bell.
        frame_ += "\x1b[10;";
        appendDecimal(frame_, static_cast<unsigned>(hertz));
        frame_ += "]\x1b[11;";
        appendDecimal(frame_, static_cast<unsigned>(milliseconds));
        frame_ += "]\a\x1b[10]\x1b[11]";
    } else {
        frame_ += '\a';
    }
    send(frame_);
    // The tone is heard before the screen goes on; a file or pipe has no one
    // listening, so a scripted run does not wait.
    if (outputIsTerminal_) {
        sleepMilliseconds(milliseconds);
    }
    // Keys from a pipe or a file are a script: all of them act.
    if (inputIsTerminal_) {
        const auto acts = takeKeysTypedDuringTone(
            gate_, [this] { return input_.take(false); }, [this] { return readWaiting(); },
            [this] {
                input_.drop();
                ::tcflush(in_, TCIFLUSH);
            });
        if (acts) {
            input_.putBack(*acts);
        }
    }
}

// Reads what input has come, without waiting; false when nothing had.
bool Terminal::readWaiting()
{
    pollfd fd{in_, POLLIN, 0};
    if (::poll(&fd, 1, 0) <= 0 || (fd.revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
        return false;
    }
    const auto room = input_.room();
    const auto got = ::read(in_, room.data(), room.size());
    if (got > 0) {
        input_.added(static_cast<std::size_t>(got));
        return true;
    }
    if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
        input_.end();  // end of file, or the terminal hung up (EIO): readKey ends
    }
    return false;
}

void Terminal::suspend(const Screen& screen)
{
    if (outputIsTerminal_) {
        send(kTerminalRestore);
    }
    leaveRawMode();
    signals_.stopAsSuspended();
    enterRawMode();
    if (outputIsTerminal_) {
        readWindowSize();
    }
    repaintAll(screen);
}

void Terminal::handleEvents(const Screen& screen)
{
    signals_.drainWake();
    if (signals_.takeSuspend()) {
        suspend(screen);
    }
    if (signals_.takeResume()) {
        // Stopped and continued from outside: modes and screen may be lost.
        enterRawMode();
        repaintAll(screen);
    }
    if (takeResize()) {
        repaintAll(screen);
    }
}

// Waits up to timeoutMs (forever when negative) for input bytes or an event.
InputWait Terminal::waitForInput(int timeoutMs)
{
    pollfd fds[2] = {{in_, POLLIN, 0}, {signals_.wakeFd(), POLLIN, 0}};
    const int ready = ::poll(fds, 2, timeoutMs);
    if (ready == 0) {
        return InputWait::TimedOut;
    }
    if (ready < 0) {
        // An input that cannot be waited on: no key will come.
        return errno != EINTR && errno != EAGAIN ? InputWait::Ended : InputWait::Interrupted;
    }
    if ((fds[0].revents & POLLNVAL) != 0) {
        return InputWait::Ended;  // not an open file
    }
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
        return InputWait::Interrupted;  // an event to handle
    }
    return InputWait::Readable;
}

// Returns false when the wait ran out with nothing read.
bool Terminal::fillInput(int timeoutMs)
{
    return fillKeyInput(
        input_, timeoutMs, [this](int ms) { return waitForInput(ms); },
        [this](std::span<unsigned char> room) -> std::optional<std::size_t> {
            const auto got = ::read(in_, room.data(), room.size());
            if (got > 0) {
                return static_cast<std::size_t>(got);
            }
            if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
                return 0;
            }
            return std::nullopt;  // end of file, or the terminal hung up (EIO)
        });
}

Key Terminal::readKey(const Screen& screen)
{
    return input_.nextKey(
        [&] {
            handleEvents(screen);  // may drop the keys held
            return fillInput(input_.waitMs());
        },
        [this] { return gate_.admit(); });
}
