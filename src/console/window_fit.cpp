/*
 * Decides whether a window can show the screen and what to say when it cannot. The lowest row in
 * use drives both the fit and the size asked for, and the notice is worded from the gap between
 * that size and the window. WindowNotice::update ties these together: it holds or releases the key
 * gate by the fit and hands out the lines only when they need writing.
 */
#include "console/window_fit.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "text/decimal.hpp"

namespace {

// Every screen the program shows leaves row 25 blank.
constexpr int kRowsEveryScreenFits = Screen::kRows - 1;

// A space on a coloured background counts as in use, because it can be seen.
bool rowInUse(const Screen& screen, int row)
{
    for (int column = 1; column <= Screen::kColumns; ++column) {
        const Cell& cell = screen.at(column, row);
        if (cell.ch != U' ' || cell.background != Colour::Black) {
            return true;
        }
    }
    return false;
}

std::string size(WindowSize window)
{
    std::string text;
    appendDecimal(text, static_cast<unsigned>(window.columns));
    text += " x ";
    appendDecimal(text, static_cast<unsigned>(window.rows));
    return text;
}

// "1 row taller", "20 columns wider".
std::string growth(int count, std::string_view one, std::string_view many, std::string_view how)
{
    std::string text;
    appendDecimal(text, static_cast<unsigned>(count));
    text += ' ';
    text += count == 1 ? one : many;
    text += ' ';
    text += how;
    return text;
}

std::string whatToDo(WindowSize window, WindowSize needed)
{
    // A dimension that is already large enough asks for nothing: 70 x 30 against 80 x 24 gives "10
    // columns wider".
    const int moreColumns = std::max(0, needed.columns - window.columns);
    const int moreRows = std::max(0, needed.rows - window.rows);
    std::string text;
    if (moreColumns > 0) {
        text += growth(moreColumns, "column", "columns", "wider");
    }
    if (moreColumns > 0 && moreRows > 0) {
        text += " and ";
    }
    if (moreRows > 0) {
        text += growth(moreRows, "row", "rows", "taller");
    }
    return text;
}

// The first form that fits the width, else the last one cut to it. The
// notice is ASCII, so a byte is a cell.
std::string fitted(std::initializer_list<std::string> forms, int width)
{
    // The forms run from longest to shortest, and there must be at least one; a width of 0 or less
    // gives an empty line.
    const auto limit = static_cast<std::size_t>(std::max(0, width));
    for (const std::string& form : forms) {
        if (form.size() <= limit) {
            return form;
        }
    }
    return std::string(*(forms.end() - 1)).substr(0, limit);
}

}  // namespace

int lastRowInUse(const Screen& screen)
{
    for (int row = Screen::kRows; row >= 1; --row) {
        if (rowInUse(screen, row)) {
            return row;
        }
    }
    return 0;
}

WindowFit fitWindow(const Screen& screen, WindowSize window)
{
    if (window.columns < Screen::kColumns || window.rows < 1 || lastRowInUse(screen) > window.rows) {
        return {};
    }
    // An 80 x 24 window with the cursor on row 25 gives 24 rows and the cursor on row 24.
    const int rows = std::min(window.rows, Screen::kRows);
    return {.rows = rows, .cursorRow = std::min(screen.cursorRow(), rows)};
}

WindowSize sizeNeeded(const Screen& screen)
{
    // Asks for 25 rows when row 25 is in use, otherwise 24, even for a cleared screen.
    return {.columns = Screen::kColumns, .rows = std::max(lastRowInUse(screen), kRowsEveryScreenFits)};
}

std::vector<std::string> smallWindowNotice(const Screen& screen, WindowSize window)
{
    const WindowSize needed = sizeNeeded(screen);
    // Never empty when fitWindow has failed, since the window then lacks columns or rows against
    // the size needed.
    const std::string todo = whatToDo(window, needed);
    const int width = window.columns;
    std::vector<std::string> lines = {
        fitted({"This program needs " + size(needed) + ".", "Needs " + size(needed)}, width),
        fitted({"The window is " + size(window) + ".", "Window " + size(window)}, width),
        fitted({"Please make the window " + todo + ".", todo}, width),
        fitted({"The screen comes back when it fits.", "Back when it fits."}, width),
        fitted({"Until then keys do nothing; Ctrl-C ends the program.", "Ctrl-C ends the program."}, width),
    };
    lines.resize(std::min(lines.size(), static_cast<std::size_t>(std::max(0, window.rows))));
    return lines;
}

WindowNotice::Step WindowNotice::update(const Screen& screen, WindowSize window)
{
    const WindowFit fit = fitWindow(screen, window);
    if (fit.showsScreen()) {
        // Makes the next notice count as new even if its text matches the last one.
        written_ = false;
        return {.fit = fit, .dropTypedKeys = gate_.release(KeyGate::Reason::SmallWindow)};
    }
    gate_.hold(KeyGate::Reason::SmallWindow);
    std::vector<std::string> lines = smallWindowNotice(screen, window);
    if (written_ && lines == lines_) {
        return {.fit = fit};
    }
    lines_ = std::move(lines);
    written_ = true;
    // Points into this object, so the lines hold only until a later update replaces them.
    return {.fit = fit, .write = &lines_};
}
