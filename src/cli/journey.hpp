#pragma once

#include <functional>
#include <span>

#include "screens/sub_area_flow.hpp"

class RandomSource;
class Screen;
struct Region;
struct SubArea;

// One leg of a journey, found: stretches of travel through one sub-area.
struct Leg {
    const Region* region = nullptr;
    const SubArea* subArea = nullptr;
    long stretches = 1;
};

// One stretch of a journey as its screen showed it.
struct JourneyStretch {
    long number = 1;  // 1, 2, 3, ... through the whole journey
    long leg = 1;     // the leg it is on, from 1
    const Region& region;
    const SubArea& subArea;
    const StretchShown& shown;
    const Screen& screen;
};

// Rolls a journey's legs one after another from one source of draws, with
// the screens' own stretch stepper, on a console over an off-screen display
// (no tone, no key), and hands each stretch to each as soon as it is drawn.
// A leg's first stretch is what choosing its sub-area shows; each further
// one is travelling on, as a referee's keys do it: after an encounter, l
// (at the Waterhole that rolls the table again at once, elsewhere a new
// check); after none, back to the menu and the sub-area again, a new check.
// With everyStretchAnEncounter, every stretch rolls the table with no check,
// as l on the no-encounter screen does.
void rollJourney(RandomSource& random, std::span<const Leg> legs, bool everyStretchAnEncounter,
                 const std::function<void(const JourneyStretch&)>& each);
