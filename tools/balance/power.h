// The hero's power, and the power that a player is expected to bring to each chapter: the yardstick of every table.
#pragma once

#include <cmath>

struct Power {
    int attack = 0;
    int health = 0;
};

// A new account's at first, and then the same share more each chapter.
inline Power ExpectedPower(int chapter) {
    constexpr Power FIRST{100, 1000};
    constexpr Power LAST{3000, 20000};
    auto between = [progress = (chapter - 1) / 29.0](int first, int last) {
        return int(std::lround(first * std::pow(double(last) / first, progress)));
    };
    return {between(FIRST.attack, LAST.attack), between(FIRST.health, LAST.health)};
}

inline Power Half(Power power) {
    return {power.attack / 2, power.health / 2};
}
