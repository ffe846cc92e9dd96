// A snapshot of a run in progress, and its layout in a save file.
#pragma once

#include "game/data/run/game_level.h"
#include "game/data/run/xp_types.h"
#include "game/data/skills/skill_types.h"

#include <vector>

class GameSave;
class SaveFields;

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
    struct Gems {
        XpType type{};
        int count = 0;
    };
    struct Weapon {
        WeaponType type{};
        int level = 0;
        float damage = 0; // delivered so far
    };
    struct Booster {
        BoosterType type{};
        int level = 0;
    };
    std::vector<Gems> gems; // that lie in the arena
    std::vector<Weapon> weapons;
    std::vector<Booster> boosters;

    // Whether the game has that level.
    static bool Exists(GameLevel level);
    // The layout in the file. Reading stops after a flag that says there is no run.
    static void Describe(SaveFields& fields, SavedRun& run);
    static void Describe(SaveFields& fields, const SavedRun& run);
    // A file that is cut short, or holds what no run could have written, gives no run. Skills are taken as they are.
    static SavedRun Checked(const SavedRun& run, bool damaged);
    static SavedRun Read(GameSave& save);
    void Write(GameSave& save) const;
};

inline constexpr auto DescribeSavedRun = [](SaveFields& fields, auto& run) { SavedRun::Describe(fields, run); };
