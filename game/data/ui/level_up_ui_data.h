// What the account's level-up pop-up shows, built by UserManager.
#pragma once

#include "game/data/items/item.h"

struct LevelUpUiData {
    int newLevel = 0;
    ItemList rewards;
};
