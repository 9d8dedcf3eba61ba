/*
 * Plays a run of stretches without a user, drawing them one after another on a single off-screen
 * console.
 */
#include "screens/stretches.hpp"

#include "console/console.hpp"
#include "console/off_screen_display.hpp"
#include "content/regions/region.hpp"
#include "screens/sub_area_flow.hpp"

void rollStretches(RandomSource& random, const SubArea& subArea, long count,
                   const std::function<void(const Stretch&)>& each)
{
    OffScreenDisplay display;
    Console console(display);
    console.setForeground(Colour::LightGrey);  // as the program starts
    bool encounter = false;
    for (long number = 1; number <= count; ++number) {
        // Here encounter still holds the previous stretch's result, so the first stretch is always
        // checked.
        const bool tableAgain = encounter && subArea.rerollSkipsCheck;
        encounter = tableAgain || checkForEncounter(random, subArea);
        const EncounterEntry* entry = nullptr;
        if (encounter) {
            entry = drawEncounterScreen(console, random, subArea);
        } else {
            drawNoEncounterScreen(console, subArea);
        }
        // The stretch only refers to the screen, which the next turn draws over, so the callback
        // must take what it needs before returning.
        each(Stretch{.number = number, .encounter = encounter, .entry = entry, .screen = console.screen()});
    }
}
