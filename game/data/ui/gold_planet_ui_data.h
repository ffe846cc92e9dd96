// What the gold mine's panel shows, built by GoldPlanetManager.
#pragma once

#include <functional>

struct GoldPlanetUiData {
    int challengesLeftCount = 0;
    std::function<void()> buttonPressed;
};
