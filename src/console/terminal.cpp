#include "console/terminal.hpp"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <linux/kd.h>
#include <poll.h>
#include <span>
#include <sys/ioctl.h>
#include <unistd.h>

#include "console/key_decoder.hpp"

namespace {

// Attributes reset, cursor shown, cursor on the line after the screen.
constexpr char kRestoreSequence[] = "\x1b[0m\x1b[?25h\x1b[25;1H\r\n";
constexpr int kEscapeWaitMs = 30;

// What the signal handlers need: written before they are installed.
struct SignalState {
    int in = -1;
    int out = -1;
    int wakeWrite = -1;  // self-pipe: a byte per event for the key loop
    int wakeRead = -1;
    termios saved{};
    volatile sig_atomic_t rawActive = 0;
    volatile sig_atomic_t resized = 0;
    volatile sig_atomic_t suspendAsked = 0;
    volatile sig_atomic_t resumed = 0;
};
SignalState gSignal;

void wake()
{
    const int savedErrno = errno;
    const char byte = 0;
    [[maybe_unused]] const auto written = ::write(gSignal.wakeWrite, &byte, 1);
    errno = savedErrno;
}

// A signal that ends the program: restore the terminal, then die of it.
extern "C" void onFatalSignal(int signal)
{
    if (gSignal.rawActive != 0) {
        [[maybe_unused]] const auto written = ::write(gSignal.out, kRestoreSequence, sizeof kRestoreSequence - 1);
        ::tcsetattr(gSignal.in, TCSANOW, &gSignal.saved);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

extern "C" void onEventSignal(int signal)
{
    if (signal == SIGWINCH) {
        gSignal.resized = 1;
    } else if (signal == SIGTSTP) {
        gSignal.suspendAsked = 1;
    } else if (signal == SIGCONT) {
        gSignal.resumed = 1;
    }
    wake();
}

void install(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a wait is cut short to handle the event
    ::sigaction(signal, &action, nullptr);
}

void sleepMilliseconds(int milliseconds)
{
    timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (::nanosleep(&left, &left) == -1 && errno == EINTR) {
    }
}

}  // namespace

Terminal::Terminal(int inputFd, int outputFd)
    : in_(inputFd), out_(outputFd), inputIsTerminal_(::isatty(inputFd) == 1),
      outputIsTerminal_(::isatty(outputFd) == 1)
{
    frame_.reserve(32 * 1024);
    int kind = 0;
    linuxConsole_ = outputIsTerminal_ && ::ioctl(out_, KDGKBTYPE, &kind) == 0;

    int wakePipe[2];
    if (::pipe(wakePipe) == 0) {
        for (const int fd : wakePipe) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
        gSignal.wakeRead = wakePipe[0];
        gSignal.wakeWrite = wakePipe[1];
    }
    gSignal.in = in_;
    gSignal.out = out_;
    std::signal(SIGPIPE, SIG_IGN);  // a closed output shows as a failed write
    if (inputIsTerminal_ && ::tcgetattr(in_, &saved_) == 0) {
        gSignal.saved = saved_;
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
            install(signal, onFatalSignal);
        }
        for (const int signal : {SIGTSTP, SIGCONT}) {
            install(signal, onEventSignal);
        }
        enterRawMode();
    } else {
        inputIsTerminal_ = false;
    }
    if (outputIsTerminal_) {
        install(SIGWINCH, onEventSignal);
        readWindowSize();
    }
}

Terminal::~Terminal()
{
    try {
        send("\x1b[0m\x1b[?25h");
    } catch (const OutputClosed&) {
        // Nothing more can be shown; the modes below are restored all the same.
    }
    leaveRawMode();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH}) {
        std::signal(signal, SIG_DFL);
    }
    ::close(gSignal.wakeRead);
    ::close(gSignal.wakeWrite);
    gSignal = {};
}

void Terminal::enterRawMode()
{
    if (!inputIsTerminal_) {
        return;
    }
    termios raw = saved_;
    // No echo and no line editing; keys arrive one by one. Ctrl-C and Ctrl-Z
    // keep their signals, which are handled above.
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(in_, TCSANOW, &raw);
    gSignal.rawActive = 1;
}

void Terminal::leaveRawMode()
{
    if (inputIsTerminal_ && gSignal.rawActive != 0) {
        gSignal.rawActive = 0;
        ::tcsetattr(in_, TCSANOW, &saved_);
    }
}

void Terminal::moveBelowScreen()
{
    try {
        send(kRestoreSequence);
    } catch (const OutputClosed&) {
    }
}

void Terminal::readWindowSize()
{
    winsize size{};
    if (::ioctl(out_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        windowColumns_ = size.ws_col;
        windowRows_ = size.ws_row;
    }
}

bool Terminal::windowFits() const
{
    return windowColumns_ >= Screen::kColumns && windowRows_ >= Screen::kRows;
}

void Terminal::show(const Screen& screen)
{
    if (windowFits()) {
        paint(screen);
    } else {
        paintNotice();
    }
}

void Terminal::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto written = ::write(out_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw OutputClosed{};
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void Terminal::paint(const Screen& screen)
{
    frame_.clear();
    painter_.paint(screen, frame_);
    noticeShown_ = false;
    send(frame_);
}

void Terminal::paintNotice()
{
    if (noticeShown_) {
        return;
    }
    frame_.clear();
    frame_ += "\x1b[0m\x1b[2J\x1b[H";
    frame_ += "Window too small: ";
    appendDecimal(frame_, windowColumns_);
    frame_ += " x ";
    appendDecimal(frame_, windowRows_);
    frame_ += ".\r\nPlease make it at least 80 x 25.";
    send(frame_);
    painter_.invalidate();
    noticeShown_ = true;
}

void Terminal::playTone(int hertz, int milliseconds)
{
    frame_.clear();
    if (linuxConsole_) {
        // The Linux console keeps a bell pitch and length for every program
        // after this one, so its defaults go back right after the bell.
        frame_ += "\x1b[10;";
        appendDecimal(frame_, hertz);
        frame_ += "]\x1b[11;";
        appendDecimal(frame_, milliseconds);
        frame_ += "]\a\x1b[10]\x1b[11]";
    } else {
        frame_ += '\a';
    }
    send(frame_);
    sleepMilliseconds(milliseconds);
}

void Terminal::suspend(const Screen& screen)
{
    send("\x1b[0m\x1b[?25h\x1b[25;1H\r\n");
    leaveRawMode();
    std::signal(SIGTSTP, SIG_DFL);
    std::raise(SIGTSTP);
    // Continued: take the terminal back and show the whole screen again.
    install(SIGTSTP, onEventSignal);
    enterRawMode();
    gSignal.resumed = 0;
    painter_.invalidate();
    noticeShown_ = false;
    readWindowSize();
    show(screen);
}

void Terminal::handleEvents(const Screen& screen)
{
    char drained[64];
    while (::read(gSignal.wakeRead, drained, sizeof drained) > 0) {
    }
    if (gSignal.suspendAsked != 0) {
        gSignal.suspendAsked = 0;
        suspend(screen);
    }
    if (gSignal.resumed != 0) {
        // Stopped and continued from outside: modes and screen may be lost.
        gSignal.resumed = 0;
        enterRawMode();
        painter_.invalidate();
        noticeShown_ = false;
        show(screen);
    }
    if (gSignal.resized != 0) {
        gSignal.resized = 0;
        const int oldColumns = windowColumns_;
        const int oldRows = windowRows_;
        readWindowSize();
        if (windowColumns_ != oldColumns || windowRows_ != oldRows) {
            painter_.invalidate();
            noticeShown_ = false;
            show(screen);
        }
    }
}

// Waits up to timeoutMs (forever when negative) for input bytes or an event.
// Returns false when the wait ran out with nothing read.
bool Terminal::fillInput(int timeoutMs)
{
    pollfd fds[2] = {{in_, POLLIN, 0}, {gSignal.wakeRead, POLLIN, 0}};
    const int ready = ::poll(fds, 2, timeoutMs);
    if (ready == 0) {
        return false;
    }
    if (ready < 0 || (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
        return true;  // interrupted, or an event to handle
    }
    if (inputStart_ > 0) {
        std::copy(input_.begin() + static_cast<std::ptrdiff_t>(inputStart_),
                  input_.begin() + static_cast<std::ptrdiff_t>(inputEnd_), input_.begin());
        inputEnd_ -= inputStart_;
        inputStart_ = 0;
    }
    const auto got = ::read(in_, input_.data() + inputEnd_, input_.size() - inputEnd_);
    if (got > 0) {
        inputEnd_ += static_cast<std::size_t>(got);
    } else if (got == 0 || errno != EINTR) {
        inputEnded_ = true;  // end of file, or the terminal hung up (EIO)
    }
    return true;
}

Key Terminal::readKey(const Screen& screen)
{
    for (;;) {
        const std::span<const unsigned char> pending{input_.data() + inputStart_, inputEnd_ - inputStart_};
        if (const auto decoded = decodeKey(pending, inputEnded_)) {
            inputStart_ += decoded->length;
            return decoded->key;
        }
        if (inputEnded_) {
            throw InputEnded{};
        }
        handleEvents(screen);
        const bool waitingForRest = !pending.empty();
        if (!fillInput(waitingForRest ? kEscapeWaitMs : -1) && waitingForRest) {
            // Nothing followed in time: what is there is a key of its own.
            const auto decoded = decodeKey(pending, true);
            inputStart_ += decoded->length;
            return decoded->key;
        }
    }
}
