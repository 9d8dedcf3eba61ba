/*
 * Runs a program in a private tmux server and checks what its pane shows against expected screens.
 * Commands go through TmuxSession::tmux, which names the session's own socket. A capture comes
 * back as text with colour sequences, which Pane feeds to a terminal model and compares cell by
 * cell with a Screen. The waiting methods repeat capture and comparison until they match or time
 * runs out, then fail the test with the last capture. The constructor learns the server's pid and
 * socket path while the server is up, because the destructor needs both to check that nothing
 * survives and to remove the socket.
 */
#include "tmux_session.hpp"

#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace {

// The lines of a capture: one per line end, and one more for text after the last.
int linesOf(std::string_view capture)
{
    const auto ends = static_cast<int>(std::count(capture.begin(), capture.end(), '\n'));
    // "a\nb" has one line end and counts 2, "a\n" counts 1, and an empty capture counts 0.
    return ends + (capture.empty() || capture.back() == '\n' ? 0 : 1);
}

// Enough room for every line of the capture, and one row more, so that the
// line feed after the last line does not scroll the first away.
TerminalModel modelFor(std::string_view capture, int lines)
{
    // Lengths are in bytes, colour sequences included, so the width may exceed what is shown but
    // does not wrap a line. Starting at 1 keeps the model from having no columns when the capture
    // is empty.
    std::size_t longest = 1;
    std::size_t start = 0;
    for (std::size_t end = capture.find('\n'); end != std::string_view::npos;
         end = capture.find('\n', start)) {
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    // The loop stops at the last line end, so text after it is measured here.
    longest = std::max(longest, capture.size() - start);
    TerminalModel model(static_cast<int>(longest), lines + 1);
    // Lines of a capture end in a bare line feed; without the return, each row would start at the
    // column where the one before it stopped.
    model.setNewlineReturns(true);
    return model;
}

// A pane's cell as a screen's, the terminal's own colours read as LightGrey
// on Black; nothing for any other colour no screen has.
std::optional<::Cell> screenCellInDefaults(Pane::Cell cell)
{
    if (cell.foreground == Pane::kDefaultColour) {
        cell.foreground = static_cast<int>(Colour::LightGrey);
    }
    if (cell.background == Pane::kDefaultColour) {
        cell.background = static_cast<int>(Colour::Black);
    }
    // Checked after the defaults are replaced, so only a colour that has no PC number is still
    // negative here.
    if (cell.foreground < 0 || cell.background < 0) {
        return std::nullopt;
    }
    return ::Cell{cell.ch, static_cast<Colour>(cell.foreground), static_cast<Colour>(cell.background)};
}

std::string uniqueSocket()
{
    // The pid keeps test processes running side by side apart, the count the sessions within one
    // process.
    static std::atomic<int> count{0};
    return "encounters-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
}

}  // namespace

// lines_ has to stay declared before model_: members are initialised in that order, and modelFor
// reads lines_.
Pane::Pane(std::string_view capture) : lines_(linesOf(capture)), model_(modelFor(capture, lines_))
{
    model_.feed(capture);  // colours carry over from one line of the capture to the next
}

Pane::Cell Pane::at(int column, int row) const
{
    const TerminalModel::Cell cell = model_.at(column, row);
    if (cell.ch == 0) {
        return {};
    }
    return {cell.ch, cell.foreground, cell.background};
}

std::string Pane::rowText(int row) const
{
    return model_.rowText(row);
}

std::string Pane::text() const
{
    std::string text;
    // Stops at lines_, which leaves out the spare row at the bottom of the model.
    for (int row = 1; row <= lines_; ++row) {
        text += rowText(row) + "\n";
    }
    return text;
}

std::string Pane::differences(const Screen& screen, int first, int last, int rowOffset,
                              DefaultColours defaults) const
{
    // Starting from the oddities means a pane whose cells all match still counts as different if
    // the capture held an attribute no screen sets.
    std::string found = oddities();
    for (int row = first; row <= last; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const ::Cell& want = screen.at(column, row);
            // With rowOffset 1, row 2 of the screen is looked for on row 1 of the pane, so first
            // should be greater than rowOffset.
            const auto got = defaults == DefaultColours::LightGreyOnBlack
                                 ? screenCellInDefaults(at(column, row - rowOffset))
                                 : model_.screenCell(column, row - rowOffset);
            // The capture shows no cursor: a blank's foreground never counts.
            if (!got || !looksAlike(*got, want, false)) {
                found += "row " + std::to_string(row - rowOffset) + " column " + std::to_string(column) +
                         ": " + TerminalModel::describe(model_.at(column, row - rowOffset)) + " instead of " +
                         TerminalModel::describe({want.ch, static_cast<int>(want.foreground),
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
    // Written before the first tmux command, since the server reads it only as it starts. A status
    // line would take a row from the pane, and a non-zero escape-time would hold back an Escape
    // key.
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
    // Asked for now because a killed server can no longer answer.
    socketPath_ = display("#{socket_path}");
}

TmuxSession::~TmuxSession()
{
    // Listed before the server is killed: orphaned processes get another parent and could not be
    // found from its pid afterwards.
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
    // Options for tmux itself must come before the command name.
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
    // With -l the text is not looked up as key names: "Enter" is typed as five letters.
    [[maybe_unused]] const auto ignored = tmux({"send-keys", "-l", text});
}

void TmuxSession::paste(const std::string& text) const
{
    // The -- lets the text begin with a dash; -d drops the buffer once it is pasted.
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
    // -e keeps the colours and -N the trailing blanks, whose background differences() compares.
    return Pane(tmux({"capture-pane", "-p", "-e", "-N"}));
}

std::string TmuxSession::display(const std::string& format) const
{
    std::string text = tmux({"display-message", "-p", format});
    // The line end is stripped because callers compare the answer exactly, as with "24" for a
    // height.
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

bool TmuxSession::waitUntilShows(const Screen& screen, int first, int last, int rowOffset,
                                 std::chrono::milliseconds timeout, DefaultColours defaults) const
{
    std::string differences;
    std::string shown;
    const bool shows = eventually(
        [&] {
            // Differences and text come from the same capture, so a failure message describes one
            // moment.
            const Pane pane = capture();
            differences = pane.differences(screen, first, last, rowOffset, defaults);
            shown = pane.text();
            return differences.empty();
        },
        timeout);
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
        // The texts must all be present in one capture, and one that runs across two rows is not
        // found, as text() puts a line end between them.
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
