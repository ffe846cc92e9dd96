// A snapshot of a run in progress, and its layout in a save file.
#pragma once

#include "game/data/run/game_level.h"
#include "game/data/run/xp_types.h"
#include "game/data/skills/skill_types.h"

#include <vector>

class GameSave;

struct SavedRun {
    bool isValid = false; // whether there is a run to resume
    GameLevel gameLevel{.level = 1};
    int killCount = 0;
    int coinCount = 0;
    int xpCount = 0;
    int xpLevel = 0;
    int time = 0;       // whole seconds on the timeline
    int chestCount = 0; // lying in the arena
    int playerHealth = 0;
    // Lists of one group are equally long.
    std::vector<XpType> xpTypes; // the gems that lie in the arena
    std::vector<int> xpCounts;
    std::vector<WeaponType> weaponTypes;
    std::vector<int> weaponLevels;
    std::vector<float> weaponDamages;
    std::vector<BoosterType> boosterTypes;
    std::vector<int> boosterLevels;

    // Whether the game has that level.
    static bool Exists(GameLevel level);
    // A file that is cut short, or holds what no run could have written, gives no run. Skills are taken as they are.
    static SavedRun Read(GameSave& save);
    void Write(GameSave& save) const;
};
