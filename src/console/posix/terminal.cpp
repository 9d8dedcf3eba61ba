#include "console/posix/terminal.hpp"

#include <fcntl.h>
#include <linux/kd.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <span>

#include "console/key_decoder.hpp"
#include "text/decimal.hpp"

namespace {

// Attributes reset, cursor shown, cursor on the line after the screen.
constexpr char kRestoreSequence[] = "\x1b[0m\x1b[?25h\x1b[25;1H\r\n";
constexpr int kEscapeWaitMs = 30;

// Signals that end the program: the terminal is restored, then the signal is
// raised again so that whoever started the program sees it die of it.
constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// Signals the key loop handles: a flag and a byte on the self-pipe.
constexpr int kEventSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};

// What the signal handlers need: written before they are installed.
struct SignalState {
    int in = -1;
    int out = -1;
    int wakeWrite = -1;  // self-pipe: a byte per event for the key loop
    int wakeRead = -1;
    bool outputIsTerminal = false;
    termios saved{};
    volatile sig_atomic_t rawActive = 0;
    volatile sig_atomic_t resized = 0;
    volatile sig_atomic_t suspendAsked = 0;
    volatile sig_atomic_t resumed = 0;
};
SignalState gSignal;

// The dispositions found at start, put back when the terminal is let go.
struct PreviousAction {
    int signal = 0;
    struct sigaction action {};
};
std::array<PreviousAction, std::size(kFatalSignals) + std::size(kEventSignals)> gPrevious;
std::size_t gPreviousCount = 0;

void wake()
{
    const int savedErrno = errno;
    const char byte = 0;
    [[maybe_unused]] const auto written = ::write(gSignal.wakeWrite, &byte, 1);
    errno = savedErrno;
}

void setDefault(int signal)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

// A signal that ends the program: restore the terminal, then die of it. The
// signal stays blocked until the handler returns, so it strikes right after.
extern "C" void onFatalSignal(int signal)
{
    if (gSignal.outputIsTerminal) {
        [[maybe_unused]] const auto written =
            ::write(gSignal.out, kRestoreSequence, sizeof kRestoreSequence - 1);
    }
    if (gSignal.rawActive != 0) {
        ::tcsetattr(gSignal.in, TCSANOW, &gSignal.saved);
    }
    setDefault(signal);
    ::raise(signal);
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

void setHandler(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    // The fatal handler runs to its end undisturbed by other signals.
    if (handler == onFatalSignal) {
        sigfillset(&action.sa_mask);
    } else {
        sigemptyset(&action.sa_mask);
    }
    action.sa_flags = 0;  // no SA_RESTART: a wait is cut short to handle the event
    ::sigaction(signal, &action, nullptr);
}

// Handles a signal from now on, unless it was ignored when the program
// started (under nohup, or as a background job of a shell without job
// control): such a signal stays ignored, as whoever started us asked.
void install(int signal, void (*handler)(int))
{
    PreviousAction& previous = gPrevious[gPreviousCount];
    ::sigaction(signal, nullptr, &previous.action);
    if (previous.action.sa_handler == SIG_IGN) {
        return;
    }
    previous.signal = signal;
    ++gPreviousCount;
    setHandler(signal, handler);
}

void sleepMilliseconds(int milliseconds)
{
    timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (::nanosleep(&left, &left) == -1 && errno == EINTR) {
    }
}

// tcsetattr cut short by a signal (SIGCONT after a stop, say) is tried again.
void setModes(int fd, const termios& modes)
{
    while (::tcsetattr(fd, TCSANOW, &modes) == -1 && errno == EINTR) {
    }
}

// "1 row", "20 columns": what is missing, for the notice.
void appendCount(std::string& out, int count, const char* one, const char* many)
{
    appendDecimal(out, count);
    out += ' ';
    out += count == 1 ? one : many;
}

}  // namespace

Terminal::Terminal(int inputFd, int outputFd)
    : in_(inputFd),
      out_(outputFd),
      inputIsTerminal_(::isatty(inputFd) == 1),
      outputIsTerminal_(::isatty(outputFd) == 1)
{
    frame_.reserve(32 * 1024);
    int kind = 0;
    linuxConsole_ = outputIsTerminal_ && ::ioctl(out_, KDGKBTYPE, &kind) == 0;
    inputIsTerminal_ = inputIsTerminal_ && ::tcgetattr(in_, &saved_) == 0;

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
    gSignal.outputIsTerminal = outputIsTerminal_;
    gSignal.saved = saved_;
    std::signal(SIGPIPE, SIG_IGN);  // a closed output shows as a failed write
    installSignalHandlers();
    enterRawMode();
    if (outputIsTerminal_) {
        readWindowSize();
    }
}

void Terminal::installSignalHandlers()
{
    // With neither side a terminal there is nothing to restore, to suspend
    // from or to resize: the signals keep their usual effect.
    if (!inputIsTerminal_ && !outputIsTerminal_) {
        return;
    }
    for (const int signal : kFatalSignals) {
        install(signal, onFatalSignal);
    }
    install(SIGTSTP, onEventSignal);
    install(SIGCONT, onEventSignal);
    if (outputIsTerminal_) {
        install(SIGWINCH, onEventSignal);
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
    for (std::size_t i = 0; i < gPreviousCount; ++i) {
        ::sigaction(gPrevious[i].signal, &gPrevious[i].action, nullptr);
    }
    gPreviousCount = 0;
    ::close(gSignal.wakeRead);
    ::close(gSignal.wakeWrite);
    gSignal = {};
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
    gSignal.rawActive = 1;
}

void Terminal::leaveRawMode()
{
    if (inputIsTerminal_ && gSignal.rawActive != 0) {
        gSignal.rawActive = 0;
        setModes(in_, saved_);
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

// Reads the window size again after a SIGWINCH; true when it changed.
bool Terminal::takeResize()
{
    if (gSignal.resized == 0) {
        return false;
    }
    gSignal.resized = 0;
    const int oldColumns = windowColumns_;
    const int oldRows = windowRows_;
    readWindowSize();
    return windowColumns_ != oldColumns || windowRows_ != oldRows;
}

bool Terminal::windowFits() const
{
    return windowColumns_ >= Screen::kColumns && windowRows_ >= Screen::kRows;
}

void Terminal::show(const Screen& screen)
{
    // A resize not yet handled: paint for the window as it is now, so that a
    // frame never goes to a window it does not fit.
    if (takeResize()) {
        painter_.invalidate();
        noticeShown_ = false;
    }
    if (windowFits()) {
        paint(screen);
    } else {
        paintNotice();
    }
}

void Terminal::repaintAll(const Screen& screen)
{
    painter_.invalidate();
    noticeShown_ = false;
    show(screen);
}

void Terminal::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto written = ::write(out_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // An output someone else set non-blocking: wait until it drains.
                pollfd fd{out_, POLLOUT, 0};
                ::poll(&fd, 1, -1);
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

// Shown instead of the screen while the window is too small for it. The lines
// are short so that they read well even in a narrow window.
void Terminal::paintNotice()
{
    if (noticeShown_) {
        return;
    }
    const int moreColumns = std::max(0, Screen::kColumns - windowColumns_);
    const int moreRows = std::max(0, Screen::kRows - windowRows_);
    frame_.clear();
    frame_ += "\x1b[0m\x1b[2J\x1b[H";
    frame_ += "Window too small: ";
    appendDecimal(frame_, windowColumns_);
    frame_ += " x ";
    appendDecimal(frame_, windowRows_);
    frame_ += ".\r\nThis program needs 80 x 25.\r\nPlease make the window ";
    if (moreColumns > 0) {
        appendCount(frame_, moreColumns, "column", "columns");
        frame_ += " wider";
    }
    if (moreColumns > 0 && moreRows > 0) {
        frame_ += " and ";
    }
    if (moreRows > 0) {
        appendCount(frame_, moreRows, "row", "rows");
        frame_ += " taller";
    }
    frame_ += ".\r\nThe screen comes back when it fits.\r\nCtrl-C ends the program.";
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
    // The tone is heard before the screen goes on; a file or pipe has no one
    // listening, so a scripted run does not wait.
    if (outputIsTerminal_) {
        sleepMilliseconds(milliseconds);
    }
}

void Terminal::suspend(const Screen& screen)
{
    if (outputIsTerminal_) {
        send(kRestoreSequence);
    }
    leaveRawMode();
    setDefault(SIGTSTP);
    ::raise(SIGTSTP);
    // Continued, or never stopped: the kernel does not stop a process whose
    // process group no shell controls. Either way, take the terminal back.
    setHandler(SIGTSTP, onEventSignal);
    gSignal.resumed = 0;
    enterRawMode();
    if (outputIsTerminal_) {
        readWindowSize();
    }
    repaintAll(screen);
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
        repaintAll(screen);
    }
    if (takeResize()) {
        repaintAll(screen);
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
    if (ready < 0) {
        if (errno != EINTR && errno != EAGAIN) {
            inputEnded_ = true;  // the input cannot be waited on: no key will come
        }
        return true;
    }
    if ((fds[0].revents & POLLNVAL) != 0) {
        inputEnded_ = true;  // not an open file
        return true;
    }
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
        return true;  // an event to handle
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
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
        inputEnded_ = true;  // end of file, or the terminal hung up (EIO)
    }
    return true;
}

Key Terminal::readKey(const Screen& screen)
{
    // Decodes the bytes read so far. They are taken as they stand (final)
    // once nothing more can follow: the input ended, the wait for the rest of
    // a sequence ran out, or the buffer is full of one overlong sequence,
    // which no key sends.
    const auto takeKey = [this](bool waitedInVain) -> std::optional<Key> {
        const std::span<const unsigned char> pending{input_.data() + inputStart_, inputEnd_ - inputStart_};
        const bool final = waitedInVain || inputEnded_ || pending.size() == input_.size();
        const auto decoded = decodeKey(pending, final);
        if (!decoded) {
            return std::nullopt;
        }
        inputStart_ += decoded->length;
        return decoded->key;
    };
    for (;;) {
        if (const auto key = takeKey(false)) {
            return *key;
        }
        if (inputEnded_) {
            throw InputEnded{};
        }
        handleEvents(screen);
        const bool waitingForRest = inputEnd_ > inputStart_;
        if (!fillInput(waitingForRest ? kEscapeWaitMs : -1) && waitingForRest) {
            return *takeKey(true);  // nothing followed in time: a key of its own
        }
    }
}
