#pragma once

#include <sys/types.h>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.hpp"
#include "processes.hpp"
#include "support/terminal_model.hpp"

// How a pane's cells in the terminal's own colours (no colour set) compare
// with a screen's: as a colour no screen has, or as the PC colours they
// stand for where the program leaves them to the terminal (Wine's console
// shows a foreground of LightGrey and a background of Black so).
enum class DefaultColours { NoScreenColour, LightGreyOnBlack };

// What a tmux pane shows, read back with capture-pane -p -e -N: characters
// and their colours, as PC colour numbers.
class Pane {
public:
    static constexpr int kDefaultColour = TerminalModel::kDefaultColour;

    struct Cell {
        char32_t ch = U' ';
        int foreground = kDefaultColour;
        int background = kDefaultColour;
    };

    explicit Pane(std::string_view capture);

    // The cell at column, row (from 1); a blank in default colours beyond
    // what the pane holds.
    [[nodiscard]] Cell at(int column, int row) const;
    [[nodiscard]] std::string rowText(int row) const;  // trailing blanks removed
    [[nodiscard]] std::string text() const;            // every row, one per line
    // Attributes the capture held that a screen of this program never sets
    // (bold, underline, 256 colours): any of them is a fault in what was sent.
    [[nodiscard]] const std::string& oddities() const { return model_.oddities(); }

    // Where the pane differs from rows first..last of screen, drawn
    // rowOffset rows higher; empty when it shows them exactly: characters,
    // their colours and the background of blanks.
    [[nodiscard]] std::string differences(const Screen& screen, int first = 1, int last = Screen::kRows,
                                          int rowOffset = 0,
                                          DefaultColours defaults = DefaultColours::NoScreenColour) const;

private:
    int lines_;
    TerminalModel model_;
};

// A tmux server of its own (its own -L socket, no user configuration, no
// status line) running one pane of the given size; killed with everything
// it started when the session goes, and the test fails if anything is left.
class TmuxSession {
public:
    TmuxSession(int columns, int rows, const std::string& command, const std::string& directory);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Keys by tmux's names ("c", "Up", "M-c", "C-z", "Enter").
    void sendKeys(const std::vector<std::string>& keys) const;
    // Text typed as it stands.
    void type(const std::string& text) const;
    // Text pasted, as one write to the program.
    void paste(const std::string& text) const;
    void resize(int columns, int rows) const;
    [[nodiscard]] Pane capture() const;
    [[nodiscard]] std::string display(const std::string& format) const;

    // Waits until the pane shows rows first..last of screen exactly; fails
    // the test with what it showed instead when that does not happen
    // within timeout.
    bool waitUntilShows(const Screen& screen, int first = 1, int last = Screen::kRows, int rowOffset = 0,
                        std::chrono::milliseconds timeout = 10000ms,
                        DefaultColours defaults = DefaultColours::NoScreenColour) const;
    // Waits until the pane's text holds each of the given texts.
    bool waitUntilText(const std::vector<std::string>& texts) const;

private:
    [[nodiscard]] std::string tmux(std::vector<std::string> args, int* status = nullptr) const;

    TempDir config_;
    std::string socket_;
    std::string socketPath_;
    pid_t server_ = 0;
};
