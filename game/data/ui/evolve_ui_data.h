// What the evolve tab shows, built by EvolveManager.
#pragma once

#include "game/data/progression/evolve_type.h"

#include <string>
#include <vector>

NAMED_ENUM(EvolveRowLockState, LOCKED = 0, LAST_UNLOCKED = 1, UNLOCKED = 2);

// One node of the tree.
struct EvolveRegularUiData {
    std::string name;
    std::string description;
    std::string effectPrefix;
    EvolveRegularType type = EvolveRegularType::STRENGTH;
    bool purchased = false;
    bool first = false;
    int amount = 0;
    int price = 0;
    bool purchasable = false;
    bool unlocked = false;
    std::string icon;
};

// The nodes of one account level.
struct EvolveRowUiData {
    int level = 0;
    EvolveRowLockState lockState = EvolveRowLockState::LOCKED;
    bool lastRow = false;
    std::vector<EvolveRegularUiData> regulars;
};

struct EvolveMenuUiData {
    std::vector<EvolveRowUiData> rows;
};
