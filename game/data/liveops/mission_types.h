// The kinds of progress that missions count, and the lists that missions appear in. The numbers are stored in save
// files.
#pragma once

#include "engine/core/enum.h"

NAMED_ENUM(MissionType, NONE = 0, LOGIN = 1, EQUIPMENT_UPGRADE = 2, BATTLE_CHAPTER_PLAY = 3, SHOP_DAILY = 4,
           SHOP_PURCHASE = 5, SHOP_CRATE = 6, PATROL_CLAIM = 7, PATROL_QUICK_EARNING_CLAIM = 8, ENERGY_BUY = 9,
           BATTLE_ENEMY_KILL = 10, BATTLE_BOSS_KILL = 11, EQUIPMENT_MERGE = 12, GEM_SPEND = 13, USER_LEVEL = 14,
           EQUIPMENT_LEVEL = 15, PATROL_QUICK_EARNING_COIN_EARN = 16, EQUIPMENT_EQUIPPED_MIN_LEVEL = 17,
           EQUIPMENT_EXCELLENT_ADD = 18, EVOLVE_LEVEL = 19, EQUIPMENT_ADD = 20, CHAPTER_CLEAR = 21, DAYS = 22,
           EVOLVE_UPGRADE = 23, BATTLE_CHAPTER_CLEAR = 24, CHAPTER_TRY = 25, EQUIPMENT_QUALITY = 26, GEM_OBTAIN = 27,
           COIN_OBTAIN = 28, EQUIPMENT_EQUIPPED_MIN_QUALITY = 29, SHOP_ELITE_CRATE = 30);

NAMED_ENUM(MissionPlace, DAILY = 1, WEEKLY = 2, ACHIEVEMENT = 3, START_DAYS = 4);
NAMED_ENUM(MissionStatus, ON_GOING = 1, COMPLETED = 2, CLAIMED = 3);

// TASK reports add up; of STAT reports the highest counts.
NAMED_ENUM(MissionActionType, TASK = 0, STAT = 1);
// The main menu's tab that a task's go button opens, numbered as the main menu numbers its states.
NAMED_ENUM(MissionTab, BATTLE = 0, EQUIPMENT = 1, EVOLVE = 3, SHOP = 4);

struct MissionTypeData {
    MissionType type;
    const char* description; // English, with "..." for the target
    MissionTab relatedMenu;
    MissionActionType missionActionType;
};

// The row of every type but NONE; null for NONE.
const MissionTypeData* FindMissionTypeData(MissionType type);

// Whether the targets of a type are equipment qualities, shown by their names.
inline bool IsQualityMission(MissionType type) {
    return type == MissionType::EQUIPMENT_QUALITY || type == MissionType::EQUIPMENT_EQUIPPED_MIN_QUALITY;
}

// Whether something in the game reports progress of this type, so that a task of it can be done.
bool IsMissionTypeReported(MissionType type);
