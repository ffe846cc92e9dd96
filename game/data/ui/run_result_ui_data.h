// What the victory and defeat screens show, built by GameManager.
#pragma once

#include "game/data/items/item.h"

#include <string>

struct GameVictoryUiData {
    ItemList rewards;
    std::string levelTitle;
    int killCount = 0;
};

struct GameDefeatUiData {
    ItemList rewards;
    std::string levelTitle;
    int killCount = 0;
    bool hasBestTime = false; // only chapters keep one
    bool isRecord = false;
    int survivedSeconds = 0;
    int recordSurvivedSeconds = 0;
};
