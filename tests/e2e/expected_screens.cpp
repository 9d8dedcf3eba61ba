#include "expected_screens.hpp"

#include <functional>

#include "app/program.hpp"
#include "console/console.hpp"
#include "console/random_source.hpp"
#include "content/regions/region_catalogue.hpp"
#include "screens/exit_screen.hpp"
#include "screens/region_menu.hpp"

namespace {

// Keeps the screen a key is first waited for on, then stops the run.
class FirstScreen final : public Display {
public:
    struct Stop {};

    void show(const Screen&) override {}
    Key readKey(const Screen& screen) override
    {
        screen_ = screen;
        throw Stop{};
    }
    void playTone(int, int) override {}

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
