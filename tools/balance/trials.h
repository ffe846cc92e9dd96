// The measurements: each plays the real game once, on a fresh profile.
#pragma once

#include <array>
#include <cstdint>

#include "game/data/skills/skill_types.h"
#include "tools/balance/power.h"

struct ChapterTrial {
    int chapter = 1;
    Power power;
    bool idle = false;
};

struct ChapterOutcome {
    bool won = false;
    float time = 0; // seconds on the timeline at the end
    int largestCrowd = 0;
    // The living enemies at each second of the timeline from minute 2 to minute 5; -1 where the run did not get there.
    std::array<int16_t, 180> crowdFromMinute2{};
    std::array<int, 16> levelAtMinute{}; // 0 where the run did not get that far
    std::array<float, 3> bossFights{};   // seconds; 0 for a boss that was not beaten
    int coins = 0;                       // collected in the run, beyond the level's reward
};

ChapterOutcome PlayChapter(const ChapterTrial& trial, int seed);

// A second's damage, in multiples of the hero's attack, at the weapon's top level and with no boosters, over a minute
// of circling through a crowd that is too tough to die.
double MeasureWeapon(WeaponType weapon, int seed);
