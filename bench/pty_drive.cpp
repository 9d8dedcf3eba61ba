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

// ---- a tiny terminal, to count the cells each screen changes

struct Cell {
    char32_t ch = 0;  // 0: never written since the terminal was cleared
    int foreground = -1;
    int background = -1;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Grid {
    std::array<Cell, kColumns * kRows> cells{};
    int column = 0;  // 0: not yet placed, so the first cell needs a move
    int row = 0;
    int foreground = -1;
    int background = -1;

    Cell& at(int c, int r) { return cells[static_cast<std::size_t>((r - 1) * kColumns + (c - 1))]; }
    [[nodiscard]] const Cell& at(int c, int r) const
    {
        return cells[static_cast<std::size_t>((r - 1) * kColumns + (c - 1))];
    }
};

int decimalLength(int number)
{
    return number >= 100 ? 3 : number >= 10 ? 2 : 1;
}

int utf8Length(char32_t ch)
{
    return ch < 0x80U ? 1 : ch < 0x800U ? 2 : ch < 0x10000U ? 3 : 4;
}

// What a frame from `before` to `after` costs at most: each changed cell's
// character; the shortest cursor position before each run of changed cells
// the cursor is not already at; a colour change wherever a changed cell's
// colours differ from those set before it (with the 22 or 25 that a normal
// colour after a bright one carries); and the move to the final cursor.
std::size_t frameBudget(const Grid& before, const Grid& after)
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
            const Cell& cell = after.at(c, r);
            if (cell == before.at(c, r)) {
                continue;
            }
            move(c, r);
            const bool foregroundChanges = cell.foreground != foreground;
            const bool backgroundChanges = cell.background != background;
            if (foregroundChanges || backgroundChanges) {
                // A normal colour after a bright one carries a 22 or 25 for
                // the Linux console: part of the same colour change.
                const bool endsBold = foregroundChanges && foreground >= 90 && cell.foreground < 90;
                const bool endsBlink = backgroundChanges && background >= 100 && cell.background < 100;
                bytes +=
                    static_cast<std::size_t>(3 + (foregroundChanges ? decimalLength(cell.foreground) : 0) +
                                             (backgroundChanges ? decimalLength(cell.background) : 0) +
                                             (foregroundChanges && backgroundChanges ? 1 : 0) +
                                             (endsBold ? 3 : 0) + (endsBlink ? 3 : 0));
            }
            foreground = cell.foreground;
            background = cell.background;
            bytes += static_cast<std::size_t>(utf8Length(cell.ch));
            column = c + 1;
            row = r;
        }
    }
    move(after.column, after.row);
    return bytes;
}

std::size_t changedCells(const Grid& before, const Grid& after)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < before.cells.size(); ++i) {
        count += before.cells[i] == after.cells[i] ? 0 : 1;
    }
    return count;
}

// Plays bytes onto a grid. Cursor positions, colours and characters are what
// a frame is made of; everything else (a clear, the colour reset, the bell,
// showing the cursor, line ends) is counted apart as `other`. A bell ends one
// frame and starts the next: the no-encounter screen is painted around its tone.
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
        Grid frameStart = grid_;
        const auto endFrame = [&] {
            frames.cellsChanged += changedCells(frameStart, grid_);
            frames.budget += frameBudget(frameStart, grid_);
            frameStart = grid_;
        };
        while (!bytes.empty()) {
            const auto byte = static_cast<unsigned char>(bytes.front());
            if (byte == 0x1b) {
                frames.other += control(bytes);
            } else if (byte == '\a') {
                bytes.remove_prefix(1);
                ++frames.other;
                endFrame();
            } else if (byte < 0x20U) {
                bytes.remove_prefix(1);
                ++frames.other;
                lineControl(byte);
            } else {
                print(takeUtf8(bytes));
            }
        }
        endFrame();
        frames.budget += frames.other;
        return frames;
    }

    // The first row below the command bar with anything on it.
    [[nodiscard]] std::string title() const
    {
        for (int r = 2; r <= kRows; ++r) {
            std::string text;
            for (int c = 1; c <= kColumns; ++c) {
                appendUtf8(text, grid_.at(c, r).ch == 0 ? U' ' : grid_.at(c, r).ch);
            }
            text.erase(text.find_last_not_of(' ') + 1);
            if (!text.empty()) {
                return text;
            }
        }
        return "";
    }

private:
    static char32_t takeUtf8(std::string_view& bytes)
    {
        const auto lead = static_cast<unsigned char>(bytes.front());
        const std::size_t length = lead < 0x80U ? 1 : lead < 0xE0U ? 2 : lead < 0xF0U ? 3 : 4;
        char32_t ch = length == 1 ? lead : lead & (0x7FU >> length);
        for (std::size_t i = 1; i < length && i < bytes.size(); ++i) {
            ch = (ch << 6U) | (static_cast<unsigned char>(bytes[i]) & 0x3FU);
        }
        bytes.remove_prefix(std::min(length, bytes.size()));
        return ch;
    }

    static void appendUtf8(std::string& out, char32_t ch)
    {
        if (ch < 0x80U) {
            out += static_cast<char>(ch);
            return;
        }
        const int length = utf8Length(ch);
        out += static_cast<char>((0xF00U >> length) | (ch >> (6 * (length - 1))));
        for (int i = length - 2; i >= 0; --i) {
            out += static_cast<char>(0x80U | ((ch >> (6 * i)) & 0x3FU));
        }
    }

    // One escape sequence; returns the bytes that count as other.
    std::size_t control(std::string_view& bytes)
    {
        std::size_t length = 1;
        if (bytes.size() < 2 || bytes[1] != '[') {
            bytes.remove_prefix(1);
            return 1;
        }
        length = 2;
        while (length < bytes.size() && (static_cast<unsigned char>(bytes[length]) < 0x40U)) {
            ++length;
        }
        const std::string_view parameters = bytes.substr(2, length - 2);
        const char final = length < bytes.size() ? bytes[length] : '\0';
        ++length;
        bytes.remove_prefix(std::min(length, bytes.size()));
        std::vector<int> numbers{0};
        for (const char c : parameters) {
            if (c == ';') {
                numbers.push_back(0);
            } else if (c >= '0' && c <= '9') {
                numbers.back() = numbers.back() * 10 + (c - '0');
            }
        }
        const bool plain = parameters.find('?') == std::string_view::npos;
        if (plain && final == 'H') {
            grid_.row = std::clamp(numbers[0] == 0 ? 1 : numbers[0], 1, kRows);
            grid_.column = std::clamp(numbers.size() < 2 || numbers[1] == 0 ? 1 : numbers[1], 1, kColumns);
            return 0;
        }
        if (plain && final == 'm') {
            bool reset = false;
            for (const int code : numbers) {
                if (code == 0) {
                    grid_.foreground = grid_.background = -1;
                    reset = true;
                } else if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97)) {
                    grid_.foreground = code;
                } else if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107)) {
                    grid_.background = code;
                }
            }
            return reset ? length : 0;
        }
        if (plain && final == 'J' && numbers[0] == 2) {
            grid_.cells.fill(Cell{});
        }
        return length;
    }

    void lineControl(unsigned char byte)
    {
        if (byte == '\r') {
            grid_.column = 1;
        } else if (byte == '\n' && grid_.row < kRows) {
            ++grid_.row;
        } else if (byte == '\n') {
            std::copy(grid_.cells.begin() + kColumns, grid_.cells.end(), grid_.cells.begin());
            std::fill(grid_.cells.end() - kColumns, grid_.cells.end(), Cell{});
        }
    }

    void print(char32_t ch)
    {
        if (grid_.column < 1) {
            grid_.column = grid_.row = 1;
        }
        if (grid_.column > kColumns) {  // a character after column 80 wraps
            grid_.column = 1;
            lineControl('\n');
        }
        grid_.at(grid_.column, grid_.row) = {ch, grid_.foreground, grid_.background};
        ++grid_.column;
    }

    Grid grid_;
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

double processorTimeOfWalk(const std::string& program, const std::string& keys)
{
    const Child child = spawn({program});
    readUntilQuiet(child.master, kQuietMs);  // raw mode is on once the first frame is out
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
    // Suza Sumar, the Waterhole, then l again and again: every l rolls the
    // table at once and paints a new encounter screen.
    const std::string rerolls = "hf" + std::string(static_cast<std::size_t>(count), 'l') + "x0";
    const std::string none = "hfx0";
    std::vector<double> perKey;
    for (int run = 0; run < 5; ++run) {
        const double withRerolls = processorTimeOfWalk(program, rerolls);
        const double without = processorTimeOfWalk(program, none);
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
