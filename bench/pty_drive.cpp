// Runs a program under a pseudo-terminal of 80 x 25 and measures it from the
// outside, for bench/run:
//
//   encounters_pty_drive startup RUNS PROGRAM BASELINE
//       time from start to the first painted frame of PROGRAM, beside BASELINE
//       started as "BASELINE N" to print as many bytes and exit (median of RUNS)
//   encounters_pty_drive walk KEYS PROGRAM
//       bytes written per screen for a walk of keys, beside the cells that
//       changed and what those cells, their cursor moves and colours cost
//   encounters_pty_drive cpu COUNT PROGRAM
//       processor time per key over COUNT rerolls at the Waterhole
//   encounters_pty_drive run KEYS COMMAND...
//       runs COMMAND with KEYS typed one at a time; exits with its status
//
// A screen is taken to be complete when the program has written nothing for a
// while (longer than the warning tone).

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "support/terminal_model.hpp"
#include "text/decimal.hpp"
#include "text/utf8.hpp"

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kQuietMs = 400;  // the tone lasts 190 ms

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "encounters_pty_drive: %s: %s\n", what, std::strerror(errno));
    std::exit(2);
}

struct Child {
    pid_t pid = -1;
    int master = -1;
};

// Starts argv[0] with a new pseudo-terminal as its controlling terminal and
// its standard input, output and error.
Child spawn(const std::vector<std::string>& args)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        fail("posix_openpt");
    }
    const winsize size{kRows, kColumns, 0, 0};
    ::ioctl(master, TIOCSWINSZ, &size);
    const std::string slaveName = ::ptsname(master);
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        fail("fork");
    }
    if (pid == 0) {
        ::setsid();
        const int slave = ::open(slaveName.c_str(), O_RDWR);
        if (slave < 0) {
            _exit(126);
        }
        ::ioctl(slave, TIOCSCTTY, 0);
        ::dup2(slave, STDIN_FILENO);
        ::dup2(slave, STDOUT_FILENO);
        ::dup2(slave, STDERR_FILENO);
        if (slave > STDERR_FILENO) {
            ::close(slave);
        }
        ::execvp(argv[0], argv.data());
        _exit(127);
    }
    return {pid, master};
}

// Reads what arrives within timeoutMs. Returns false once the terminal has
// closed (every process on it has ended).
bool readSome(int fd, std::string& into, int timeoutMs, bool& gotSome)
{
    gotSome = false;
    pollfd wait{fd, POLLIN, 0};
    const int ready = ::poll(&wait, 1, timeoutMs);
    if (ready <= 0) {
        return true;
    }
    char buffer[65536];
    const auto got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) {
        return errno == EINTR || errno == EAGAIN;
    }
    into.append(buffer, static_cast<std::size_t>(got));
    gotSome = true;
    return true;
}

// Reads until nothing has come for quietMs, or the terminal closed.
std::string readUntilQuiet(int fd, int quietMs, bool* ended = nullptr)
{
    std::string bytes;
    bool gotSome = true;
    bool open = true;
    while (open && gotSome) {
        open = readSome(fd, bytes, quietMs, gotSome);
    }
    if (ended != nullptr) {
        *ended = !open;
    }
    return bytes;
}

void writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            fail("write to the terminal");
        }
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
}

// Reads and drops output until the terminal closes, then reaps the child.
rusage finish(const Child& child, int& status)
{
    std::string ignored;
    bool gotSome = false;
    while (readSome(child.master, ignored, 10000, gotSome) && gotSome) {
        ignored.clear();
    }
    rusage usage{};
    if (::wait4(child.pid, &status, 0, &usage) < 0) {
        fail("wait4");
    }
    ::close(child.master);
    return usage;
}

double seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

double processorSeconds(const rusage& usage)
{
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// ---- start-up

// Microseconds from starting the command until `bytes` bytes have arrived,
// then `keys` typed and the rest drained.
double timeToBytes(const std::vector<std::string>& command, std::size_t bytes, std::string_view keys)
{
    const auto start = Clock::now();
    const Child child = spawn(command);
    std::string got;
    bool gotSome = false;
    while (got.size() < bytes) {
        if (!readSome(child.master, got, 10000, gotSome) || !gotSome) {
            std::fprintf(stderr, "encounters_pty_drive: %s wrote %zu of %zu bytes\n", command[0].c_str(),
                         got.size(), bytes);
            std::exit(2);
        }
    }
    const auto painted = Clock::now();
    writeAll(child.master, keys);
    int status = 0;
    finish(child, status);
    return std::chrono::duration<double, std::micro>(painted - start).count();
}

int startup(int runs, const std::string& program, const std::string& baseline)
{
    const Child first = spawn({program});
    const std::size_t frameBytes = readUntilQuiet(first.master, kQuietMs).size();
    writeAll(first.master, "0");
    int status = 0;
    finish(first, status);

    std::vector<double> programTimes;
    std::vector<double> baselineTimes;
    for (int run = 0; run < runs; ++run) {
        programTimes.push_back(timeToBytes({program}, frameBytes, "0"));
        baselineTimes.push_back(timeToBytes({baseline, std::to_string(frameBytes)}, frameBytes, ""));
    }
    const double programMedian = median(programTimes);
    const double baselineMedian = median(baselineTimes);
    const double ratio = programMedian / baselineMedian;
    std::printf(
        "| Start-up to the first painted main menu (%zu bytes; median of %d runs) | %.0f µs | %.0f µs | %.2f "
        "| at most 1.5 | %s |\n",
        frameBytes, runs, programMedian, baselineMedian, ratio, ratio <= 1.5 ? "yes" : "NO");
    return 0;
}

// ---- the tests' terminal model, to count the cells each screen changes

// What the terminal shows at the start of a frame.
struct Shown {
    std::vector<TerminalModel::Cell> cells;
    int column = 0;  // 0: not yet placed, so the first cell needs a move
    int row = 0;
    int foreground = TerminalModel::kDefaultColour;  // the colours set
    int background = TerminalModel::kDefaultColour;

    [[nodiscard]] const TerminalModel::Cell& at(int c, int r) const
    {
        return cells[static_cast<std::size_t>((r - 1) * kColumns + (c - 1))];
    }
};

Shown snapshot(const TerminalModel& terminal)
{
    return {terminal.cells(), terminal.column(), terminal.row(), terminal.foreground(),
            terminal.background()};
}

int decimalLength(int number)
{
    return static_cast<int>(::decimalLength(static_cast<unsigned>(number)));
}

// The digits of the SGR code of a PC colour: 30 to 37 and 90 to 97 for a
// foreground, 40 to 47 and 100 to 107 for a background.
int sgrLength(int pc, bool background)
{
    return background && pc >= 8 ? 3 : 2;
}

// What a frame from `before` to `after` costs at most: each changed cell's
// character; the shortest cursor position before each run of changed cells
// the cursor is not already at; a colour change wherever a changed cell's
// colours differ from those set before it (with the 22 or 25 that a normal
// colour after a bright one carries); and the move to the final cursor.
std::size_t frameBudget(const Shown& before, const Shown& after)
{
    std::size_t bytes = 0;
    int column = before.column;
    int row = before.row;
    int foreground = before.foreground;
    int background = before.background;
    const auto move = [&](int c, int r) {
        if (c != column || r != row) {
            bytes += static_cast<std::size_t>(3 + (r == 1 ? 0 : decimalLength(r)) +
                                              (c == 1 ? 0 : 1 + decimalLength(c)));
        }
    };
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            const TerminalModel::Cell& cell = after.at(c, r);
            if (cell == before.at(c, r)) {
                continue;
            }
            move(c, r);
            const bool foregroundChanges = cell.foreground != foreground;
            const bool backgroundChanges = cell.background != background;
            if (foregroundChanges || backgroundChanges) {
                // A normal colour after a bright one carries a 22 or 25 for
                // the Linux console: part of the same colour change.
                const bool endsBold = foregroundChanges && foreground >= 8 && cell.foreground < 8;
                const bool endsBlink = backgroundChanges && background >= 8 && cell.background < 8;
                bytes +=
                    static_cast<std::size_t>(3 + (foregroundChanges ? sgrLength(cell.foreground, false) : 0) +
                                             (backgroundChanges ? sgrLength(cell.background, true) : 0) +
                                             (foregroundChanges && backgroundChanges ? 1 : 0) +
                                             (endsBold ? 3 : 0) + (endsBlink ? 3 : 0));
            }
            foreground = cell.foreground;
            background = cell.background;
            bytes += utf8Length(cell.ch);
            column = c + 1;
            row = r;
        }
    }
    move(after.column, after.row);
    return bytes;
}

std::size_t changedCells(const Shown& before, const Shown& after)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < before.cells.size(); ++i) {
        count += before.cells[i] == after.cells[i] ? 0 : 1;
    }
    return count;
}

// Plays bytes onto the terminal model. Cursor positions, colours and
// characters are what a frame is made of; everything else (a clear, the
// colour reset, the bell, showing the cursor, line ends) is counted apart as
// `other`. A bell ends one frame and starts the next: the no-encounter screen
// is painted around its tone.
class Replay {
public:
    struct Frames {
        std::size_t cellsChanged = 0;
        std::size_t budget = 0;
        std::size_t other = 0;
    };

    Frames feed(std::string_view bytes)
    {
        Frames frames;
        const std::size_t otherBefore = terminal_.otherBytes();
        Shown frameStart = snapshot(terminal_);
        const auto endFrame = [&] {
            const Shown now = snapshot(terminal_);
            frames.cellsChanged += changedCells(frameStart, now);
            frames.budget += frameBudget(frameStart, now);
            frameStart = now;
        };
        while (!bytes.empty()) {
            const std::size_t bell = bytes.find('\a');
            const std::size_t length = bell == std::string_view::npos ? bytes.size() : bell + 1;
            terminal_.feed(bytes.substr(0, length));
            bytes.remove_prefix(length);
            if (bell != std::string_view::npos) {
                endFrame();
            }
        }
        endFrame();
        frames.other = terminal_.otherBytes() - otherBefore;
        frames.budget += frames.other;
        return frames;
    }

    // The first row below the command bar with anything on it.
    [[nodiscard]] std::string title() const
    {
        for (int r = 2; r <= kRows; ++r) {
            std::string text = terminal_.rowText(r);
            if (!text.empty()) {
                return text;
            }
        }
        return "";
    }

private:
    TerminalModel terminal_{kColumns, kRows};
};

int walk(const std::string& keys, const std::string& program)
{
    const Child child = spawn({program});
    Replay replay;
    std::printf(
        "| Key | Screen shown | Bytes written | Cells changed | Budget: those cells, their moves and colours "
        "| Within |\n|---|---|---:|---:|---:|---|\n");
    bool ended = false;
    for (std::size_t step = 0; step <= keys.size() && !ended; ++step) {
        if (step > 0) {
            writeAll(child.master, keys.substr(step - 1, 1));
        }
        const std::string bytes = readUntilQuiet(child.master, kQuietMs, &ended);
        const Replay::Frames frames = replay.feed(bytes);
        std::string title = replay.title();
        if (title.size() > 48) {
            title = title.substr(0, 45) + "...";
        }
        std::printf("| %s | %s | %zu | %zu | %zu | %s |\n",
                    step == 0 ? "(start)" : keys.substr(step - 1, 1).c_str(), title.c_str(), bytes.size(),
                    frames.cellsChanged, frames.budget, bytes.size() <= frames.budget ? "yes" : "NO");
    }
    int status = 0;
    finish(child, status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// ---- processor time per key

// Types lead and waits until its screens are painted, then writes keys as fast
// as the terminal takes them. Keys typed while a tone sounds would be dropped
// but the first, so the keys that may lead to a tone (choosing a sub-area
// rolls its check) go ahead on their own, and keys then go only where no tone
// sounds.
double processorTimeOfWalk(const std::string& program, const std::string& lead, const std::string& keys)
{
    const Child child = spawn({program});
    readUntilQuiet(child.master, kQuietMs);  // raw mode is on once the first frame is out
    writeAll(child.master, lead);
    readUntilQuiet(child.master, kQuietMs);
    ::fcntl(child.master, F_SETFL, ::fcntl(child.master, F_GETFL) | O_NONBLOCK);
    std::string_view pending = keys;
    char buffer[65536];
    for (;;) {
        pollfd wait{child.master, static_cast<short>(POLLIN | (pending.empty() ? 0 : POLLOUT)), 0};
        if (::poll(&wait, 1, 10000) <= 0) {
            break;
        }
        if ((wait.revents & POLLOUT) != 0) {
            const auto written =
                ::write(child.master, pending.data(), std::min<std::size_t>(pending.size(), 256));
            if (written > 0) {
                pending.remove_prefix(static_cast<std::size_t>(written));
            }
        }
        if ((wait.revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            const auto got = ::read(child.master, buffer, sizeof buffer);
            if (got <= 0 && errno != EAGAIN && errno != EINTR) {
                break;  // the program has ended
            }
        }
    }
    rusage usage{};
    int status = 0;
    ::wait4(child.pid, &status, 0, &usage);
    ::close(child.master);
    return processorSeconds(usage);
}

int processorPerKey(int count, const std::string& program)
{
    // Suza Sumar, the Waterhole (its check may find nothing, and sound the
    // tone), then l again and again: every l rolls the table at once and
    // paints a new encounter screen, with no tone.
    const std::string lead = "hf";
    const std::string rerolls = std::string(static_cast<std::size_t>(count), 'l') + "x0";
    const std::string none = "x0";
    std::vector<double> perKey;
    for (int run = 0; run < 5; ++run) {
        const double withRerolls = processorTimeOfWalk(program, lead, rerolls);
        const double without = processorTimeOfWalk(program, lead, none);
        perKey.push_back((withRerolls - without) / count * 1e6);
    }
    const double microseconds = median(perKey);
    std::printf(
        "| Processor time to handle a key and paint its screen (%d rerolls at the Waterhole; median of 5 "
        "runs) | %.1f µs | | | well under 1000 µs | %s |\n",
        count, microseconds, microseconds < 1000 ? "yes" : "NO");
    return 0;
}

int run(const std::string& keys, const std::vector<std::string>& command)
{
    const Child child = spawn(command);
    readUntilQuiet(child.master, kQuietMs);
    for (const char key : keys) {
        writeAll(child.master, std::string_view(&key, 1));
        readUntilQuiet(child.master, kQuietMs);
    }
    int status = 0;
    finish(child, status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "startup") {
        return startup(std::atoi(args[1].c_str()), args[2], args[3]);
    }
    if (args.size() == 3 && args[0] == "walk") {
        return walk(args[1], args[2]);
    }
    if (args.size() == 3 && args[0] == "cpu") {
        return processorPerKey(std::atoi(args[1].c_str()), args[2]);
    }
    if (args.size() >= 3 && args[0] == "run") {
        return run(args[1], {args.begin() + 2, args.end()});
    }
    std::fprintf(stderr,
                 "usage: encounters_pty_drive startup RUNS PROGRAM BASELINE | walk KEYS PROGRAM |"
                 " cpu COUNT PROGRAM | run KEYS COMMAND...\n");
    return 2;
}
