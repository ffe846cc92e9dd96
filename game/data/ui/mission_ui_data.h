// What the missions and login-event screens show of a mission group, built anew by its handler for every request.
#pragma once

#include "engine/core/date_time.h"
#include "game/data/items/item.h"
#include "game/data/liveops/mission_config.h"

#include <functional>
#include <vector>

// One task's row: its current step, or its last once the whole ladder is claimed.
struct MissionTaskItemUiData {
    MissionType type = MissionType::NONE;
    MissionStatus status = MissionStatus::ON_GOING;
    std::string description;
    std::function<void()> onClicked; // claims the step with the reward screen, when it can
    ItemPtr xp;                      // of type NONE when the group grants no points
    ItemPtr reward;                  // coins in hours; of type NONE when there is none
    int obtained = 0;                // never above `required`
    int required = 0;
    MissionTab relatedMenu = MissionTab::BATTLE;
};

struct MissionTasksUiData {
    std::vector<MissionTaskItemUiData> items; // claimable first, claimed last
};

struct MissionChestItemUiData {
    ItemList rewards;
    int required = 0;
    MissionStatus status = MissionStatus::ON_GOING;
    std::function<void()> onClicked; // claims the chest with the reward screen
    MissionConfigChestEquipment overrideEquipmentData;
};

struct MissionChestsUiData {
    std::vector<MissionChestItemUiData> items; // in the order of the configuration
    ItemType type = ItemType::NONE;            // the group's points
    int obtained = 0;
};

struct MissionUiData {
    bool hasEnded = false;
    MissionPlace place = MissionPlace::DAILY;
    int id = 0;
    bool isAnyClaimPossible = false;
    DateTime start;
    DateTime end;
    MissionTasksUiData tasks;
    MissionChestsUiData chests;
};

// The login event: every day's group, and the chests, points and clock of the first.
struct StartDaysMissionsUiData {
    std::vector<MissionUiData> missions; // day 1 first
    int day = 0;                         // the current day's index, from 0
    DateTime end;
    MissionChestsUiData chests;
    int currentXp = 0;
    int maxXp = 0;
};
