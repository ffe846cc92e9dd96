// What the level-up choice and the chest of a run show, built by SkillManager.
#pragma once

#include "game/data/skills/skill_icons.h"
#include "game/data/skills/skill_types.h"

#include <string>
#include <vector>

// One upgrade on offer. Of weaponType and boosterType, only the one that skillType names has a meaning.
struct SkillUiItem {
    struct EvoItemUiData {
        SkillIcons icons;
        bool isReady = false;
    };

    std::string id;
    SkillType skillType = SkillType::WEAPON;
    WeaponType weaponType = WeaponType::KNIFE;
    BoosterType boosterType = BoosterType::PLAYER_MAX_HEALTH;
    int level = 0;
    std::string name;
    std::string description;
    SkillIcons icons;
    std::string levelDescription;
    bool isEvo = false;
    std::vector<EvoItemUiData> evoItems;
    bool isDefaultBooster = false;
};

struct ChestUiData {
    int count = 0;
    std::vector<SkillUiItem> chosens;
    std::vector<SkillUiItem> options;
    int coin = 0;
};
