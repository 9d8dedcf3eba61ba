#include "cli/journey.hpp"

#include "console/console.hpp"
#include "console/off_screen_display.hpp"

void rollJourney(RandomSource& random, std::span<const Leg> legs, bool everyStretchAnEncounter,
                 const std::function<void(const JourneyStretch&)>& each)
{
    OffScreenDisplay display;
    Console console(display);
    console.setForeground(Colour::LightGrey);  // as the program starts
    long number = 0;
    long legNumber = 0;
    for (const Leg& leg : legs) {
        ++legNumber;
        StretchStart start = everyStretchAnEncounter ? StretchStart::Table : StretchStart::Check;
        for (long i = 0; i < leg.stretches; ++i) {
            const StretchShown shown = drawStretch(console, random, *leg.subArea, start);
            each(JourneyStretch{.number = ++number,
                                .leg = legNumber,
                                .region = *leg.region,
                                .subArea = *leg.subArea,
                                .shown = shown,
                                .screen = console.screen()});
            if (!everyStretchAnEncounter) {
                start = shown.encounter ? startAfterReroll(*leg.subArea, shown) : StretchStart::Check;
            }
        }
    }
}
