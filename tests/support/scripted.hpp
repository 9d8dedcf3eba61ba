#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "console/console.hpp"
#include "console/random_source.hpp"
#include "console/screen.hpp"
#include "support/scripted_display.hpp"
#include "support/scripted_random.hpp"

// The screen a run waits on once it has read the given keys: the one shown
// when it asks for a key more, which ends the run (InputEnded). Drawn by the
// program's own code into the screen model; the run is called with a console
// on a ScriptedDisplay and random.
template <typename Run>
Screen screenWaitedOn(RandomSource& random, Run run, std::u32string_view keys = {})
{
    ScriptedDisplay display(keys);
    Console console(display);
    try {
        run(console, random);
    } catch (const InputEnded&) {
    }
    return display.shown();
}

// The scripted random source of the tests: a result outside its draw's
// range, or a draw past the script, fails the test (and a draw past the
// script gives the lowest value of its range).
struct FailTheTest {
    static void fault(const std::string& why) { ADD_FAILURE() << why; }
};
using ScriptedRandom = BasicScriptedRandom<FailTheTest>;

// The text of a screen row without its trailing blanks.
inline std::string trimmedRow(const Screen& screen, int row)
{
    std::string text = screen.rowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Rows first..last of a screen, trailing blanks removed.
inline std::vector<std::string> rows(const Screen& screen, int first = 1, int last = Screen::kRows)
{
    std::vector<std::string> out;
    for (int row = first; row <= last; ++row) {
        out.push_back(trimmedRow(screen, row));
    }
    return out;
}
