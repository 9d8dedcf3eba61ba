#include "tmux_session.hpp"

#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <sstream>

namespace {

// PC colour number of ANSI colour 0 to 7 (ANSI 1 is red, PC 4).
constexpr int kPcOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void applySgr(std::string_view parameters, Pane::Cell& pen, std::string& oddities)
{
    if (parameters.empty()) {
        parameters = "0";
    }
    std::size_t start = 0;
    while (start <= parameters.size()) {
        const auto end = std::min(parameters.find(';', start), parameters.size());
        const std::string_view digits = parameters.substr(start, end - start);
        int code = 0;  // an empty parameter is 0, as in SGR
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), code);
        if (parsed.ptr != digits.data() + digits.size()) {
            oddities += "SGR parameter " + std::string(digits) + "; ";
        } else if (code == 0) {
            pen.foreground = Pane::kDefaultColour;
            pen.background = Pane::kDefaultColour;
        } else if (code >= 30 && code <= 37) {
            pen.foreground = kPcOfAnsi[code - 30];
        } else if (code >= 90 && code <= 97) {
            pen.foreground = 8 + kPcOfAnsi[code - 90];
        } else if (code >= 40 && code <= 47) {
            pen.background = kPcOfAnsi[code - 40];
        } else if (code >= 100 && code <= 107) {
            pen.background = 8 + kPcOfAnsi[code - 100];
        } else if (code == 39) {
            pen.foreground = Pane::kDefaultColour;
        } else if (code == 49) {
            pen.background = Pane::kDefaultColour;
        } else {
            oddities += "SGR " + std::to_string(code) + "; ";
        }
        start = end + 1;
    }
}

std::string describe(const Pane::Cell& cell)
{
    std::string text = "'";
    appendUtf8(text, cell.ch);
    return text + "' " + std::to_string(cell.foreground) + "/" + std::to_string(cell.background);
}

std::string uniqueSocket()
{
    static std::atomic<int> count{0};
    return "encounters-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
}

}  // namespace

Pane::Pane(std::string_view capture)
{
    Cell pen;  // colours carry over from one line of the capture to the next
    rows_.emplace_back();
    while (!capture.empty()) {
        if (capture.front() == '\n') {
            capture.remove_prefix(1);
            if (!capture.empty()) {
                rows_.emplace_back();
            }
        } else if (capture.front() == '\x1b') {
            const auto end = capture.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 1);
            if (capture.size() < 2 || capture[1] != '[' || end == std::string_view::npos ||
                capture[end] != 'm') {
                oddities_ += "escape sequence " + std::string(capture.substr(1, 8)) + "; ";
                capture.remove_prefix(end == std::string_view::npos ? capture.size() : end + 1);
                continue;
            }
            applySgr(capture.substr(2, end - 2), pen, oddities_);
            capture.remove_prefix(end + 1);
        } else {
            Cell cell = pen;
            cell.ch = takeUtf8(capture);
            rows_.back().push_back(cell);
        }
    }
}

Pane::Cell Pane::at(int column, int row) const
{
    if (row < 1 || row > static_cast<int>(rows_.size())) {
        return {};
    }
    const auto& cells = rows_[static_cast<std::size_t>(row - 1)];
    if (column < 1 || column > static_cast<int>(cells.size())) {
        return {};
    }
    return cells[static_cast<std::size_t>(column - 1)];
}

std::string Pane::rowText(int row) const
{
    std::string text;
    if (row >= 1 && row <= static_cast<int>(rows_.size())) {
        for (const Cell& cell : rows_[static_cast<std::size_t>(row - 1)]) {
            appendUtf8(text, cell.ch);
        }
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string Pane::text() const
{
    std::string text;
    for (int row = 1; row <= static_cast<int>(rows_.size()); ++row) {
        text += rowText(row) + "\n";
    }
    return text;
}

std::string Pane::differences(const Screen& screen, int first, int last, int rowOffset) const
{
    std::string found = oddities_;
    for (int row = first; row <= last; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const ::Cell& want = screen.at(column, row);
            const Cell got = at(column, row - rowOffset);
            // A blank shows its background only; its foreground is whatever
            // colour was in force when it was cleared, and cannot be seen.
            const bool foregroundShows = want.ch != U' ';
            if (got.ch != want.ch ||
                (foregroundShows && got.foreground != static_cast<int>(want.foreground)) ||
                got.background != static_cast<int>(want.background)) {
                found += "row " + std::to_string(row - rowOffset) + " column " + std::to_string(column) +
                         ": " + describe(got) + " instead of " +
                         describe({want.ch, static_cast<int>(want.foreground),
                                   static_cast<int>(want.background)}) +
                         "\n";
                break;  // one difference per row is enough to see what is wrong
            }
        }
    }
    return found;
}

TmuxSession::TmuxSession(int columns, int rows, const std::string& command, const std::string& directory)
    : socket_(uniqueSocket())
{
    // tmux wants to know the outer terminal even for a detached session; CI
    // may have none, and a test run inside tmux must not reach that server.
    ::setenv("TERM", "xterm-256color", 1);
    ::unsetenv("TMUX");
    config_.write("tmux.conf",
                  "set -g status off\n"
                  "set -g default-terminal screen\n"
                  "set -g default-shell /bin/sh\n"
                  "set -g escape-time 0\n");
    int status = 0;
    [[maybe_unused]] const auto ignored = tmux({"new-session", "-d", "-x", std::to_string(columns), "-y",
                                                std::to_string(rows), "-c", directory, command},
                                               &status);
    if (status != 0) {
        throw std::runtime_error("tmux new-session failed (is tmux installed?)");
    }
    const std::string pid = display("#{pid}");
    if (std::from_chars(pid.data(), pid.data() + pid.size(), server_).ec != std::errc{}) {
        throw std::runtime_error("tmux gave no server pid: " + pid);
    }
    socketPath_ = display("#{socket_path}");
}

TmuxSession::~TmuxSession()
{
    const std::vector<pid_t> started = server_ > 0 ? descendantsOf(server_) : std::vector<pid_t>{};
    [[maybe_unused]] const auto ignored = tmux({"kill-server"});
    const auto allGone = [&] {
        for (const pid_t pid : started) {
            if (isRunning(pid)) {
                return false;
            }
        }
        return server_ <= 0 || !isRunning(server_);
    };
    if (!eventually(allGone)) {
        for (const pid_t pid : started) {
            ::kill(pid, SIGKILL);
        }
        ADD_FAILURE() << "processes were left running after the tmux server was killed";
    }
    if (!socketPath_.empty()) {
        ::unlink(socketPath_.c_str());  // a killed server leaves its socket behind
    }
}

std::string TmuxSession::tmux(std::vector<std::string> args, int* status) const
{
    args.insert(args.begin(), {"tmux", "-L", socket_, "-f", config_.file("tmux.conf")});
    return runTool(args, status);
}

void TmuxSession::sendKeys(const std::vector<std::string>& keys) const
{
    std::vector<std::string> args{"send-keys"};
    args.insert(args.end(), keys.begin(), keys.end());
    [[maybe_unused]] const auto ignored = tmux(args);
}

void TmuxSession::type(const std::string& text) const
{
    [[maybe_unused]] const auto ignored = tmux({"send-keys", "-l", text});
}

void TmuxSession::paste(const std::string& text) const
{
    [[maybe_unused]] const auto set = tmux({"set-buffer", "--", text});
    [[maybe_unused]] const auto pasted = tmux({"paste-buffer", "-d"});
}

void TmuxSession::resize(int columns, int rows) const
{
    [[maybe_unused]] const auto ignored =
        tmux({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

Pane TmuxSession::capture() const
{
    return Pane(tmux({"capture-pane", "-p", "-e", "-N"}));
}

std::string TmuxSession::display(const std::string& format) const
{
    std::string text = tmux({"display-message", "-p", format});
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

bool TmuxSession::waitUntilShows(const Screen& screen, int first, int last, int rowOffset) const
{
    std::string differences;
    std::string shown;
    const bool shows = eventually([&] {
        const Pane pane = capture();
        differences = pane.differences(screen, first, last, rowOffset);
        shown = pane.text();
        return differences.empty();
    });
    if (!shows) {
        ADD_FAILURE() << "the pane does not show the expected screen:\n"
                      << differences << "it shows:\n"
                      << shown;
    }
    return shows;
}

bool TmuxSession::waitUntilText(const std::vector<std::string>& texts) const
{
    std::string shown;
    const bool found = eventually([&] {
        shown = capture().text();
        return std::ranges::all_of(
            texts, [&](const std::string& text) { return shown.find(text) != std::string::npos; });
    });
    if (!found) {
        std::string wanted;
        for (const auto& text : texts) {
            wanted += "\"" + text + "\" ";
        }
        ADD_FAILURE() << "the pane never showed " << wanted << "; it shows:\n" << shown;
    }
    return found;
}
