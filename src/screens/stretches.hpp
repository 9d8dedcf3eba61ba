#pragma once

#include <functional>

class RandomSource;
class Screen;
struct EncounterEntry;
struct SubArea;

// One stretch of travel as its screen showed it.
struct Stretch {
    long number = 1;                        // 1, 2, 3, ...
    bool encounter = false;                 // the check hit (or, at the Waterhole, the table rolled again)
    const EncounterEntry* entry = nullptr;  // the entry shown; nullptr on the no-encounter screen or in a gap
    const Screen& screen;
};

// Rolls count stretches through a sub-area with the very procedures its
// screens run, drawn on a console over an off-screen display (no tone, no
// key), and hands each to each as soon as it is drawn. The first stretch is
// what choosing the sub-area shows; each further one is travelling on: a new
// check, or where l on the encounter screen rolls the table again at once
// (the Waterhole), after an encounter the table again with no check.
void rollStretches(RandomSource& random, const SubArea& subArea, long count,
                   const std::function<void(const Stretch&)>& each);
