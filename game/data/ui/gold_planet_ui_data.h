// What the gold mine's panel shows, built by GoldPlanetManager.
#pragma once

struct GoldPlanetUiData {
    int challengesLeftCount = 0;
};
