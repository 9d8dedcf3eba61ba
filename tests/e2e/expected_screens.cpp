#include "expected_screens.hpp"

#include <gtest/gtest.h>
#include <functional>

#include "app/program.hpp"
#include "console/console.hpp"
#include "console/random_source.hpp"
#include "content/regions/region_catalogue.hpp"
#include "screens/exit_screen.hpp"
#include "screens/region_menu.hpp"
#include "tmux_session.hpp"

namespace {

// Keeps the screen a key is first waited for on, then stops the run.
class FirstScreen final : public Display {
public:
    struct Stop {};

    void show(const Screen& /*screen*/) override {}
    Key readKey(const Screen& screen) override
    {
        screen_ = screen;
        throw Stop{};
    }
    void playTone(int /*hertz*/, int /*milliseconds*/) override {}

    [[nodiscard]] const Screen& screen() const { return screen_; }

private:
    Screen screen_;
};

Screen firstScreenOf(const std::function<void(Console&, RandomSource&)>& run)
{
    FirstScreen display;
    Console console(display);
    Xoshiro256Random random;
    try {
        run(console, random);
    } catch (const FirstScreen::Stop&) {
    }
    return display.screen();
}

}  // namespace

Screen mainMenuScreen()
{
    return firstScreenOf([](Console& console, RandomSource& random) { runProgram(console, random); });
}

Screen regionMenuScreen(char regionKey)
{
    return firstScreenOf([regionKey](Console& console, RandomSource& random) {
        runRegionMenu(console, random, *findRegion(regionKey));
    });
}

Screen exitScreen()
{
    FirstScreen display;
    Console console(display);
    showExitScreen(console);
    return console.screen();
}

bool isRerollScreen(const Pane& pane)
{
    return pane.rowText(1) == kRerollBar;
}

bool isEncounterScreen(const Pane& pane)
{
    return isRerollScreen(pane) && pane.rowText(5) != kNoEncounterMessage &&
           pane.at(1, 3).foreground == static_cast<int>(Colour::LightRed);
}

void openEncounterScreen(const TmuxSession& tmux, const std::string& subArea)
{
    tmux.sendKeys({subArea});
    bool noEncounter = false;
    ASSERT_TRUE(eventually([&] {
        const Pane pane = tmux.capture();
        noEncounter = isRerollScreen(pane) && pane.rowText(5) == kNoEncounterMessage;
        return noEncounter || isEncounterScreen(pane);
    })) << tmux.capture().text();
    if (noEncounter) {
        tmux.sendKeys({"l"});
        ASSERT_TRUE(eventually([&] { return isEncounterScreen(tmux.capture()); })) << tmux.capture().text();
    }
}
