// One mission group: what its tasks ask, what their steps pay, the chests that its points open, and the days that its
// window lasts. The daily, weekly and achievement groups are config/missions; the seven days of the login event are
// config/login-event. Both are refused at launch, with file, line and reason, when a group could not be played through
// as the game stands: a task that nothing reports, a step that pays nothing, a chest that its tasks never reach.
#pragma once

#include "game/data/equipment/equipment_types.h"
#include "game/data/items/item_type.h"
#include "game/data/items/place.h"
#include "game/data/liveops/mission_types.h"

#include <vector>

struct DataNode;

struct MissionConfigTaskTarget {
    int target = 0;      // the counter's value that makes the step claimable; an EquipmentQuality for quality tasks
    int xpCount = 0;     // points of the group's kind
    int rewardCount = 0; // coins are hours of idle earnings
    ItemType overrideRewardType = ItemType::NONE; // NONE: the group's kind
};

struct MissionConfigTask {
    MissionType type = MissionType::NONE;
    std::vector<MissionConfigTaskTarget> targets; // claimed one after another, from the first
};

// A chest that gives exactly one piece in place of its rewards.
struct MissionConfigChestEquipment {
    bool enabled = false;
    EquipmentType equipmentType = EquipmentType::UNKNOWN;
    EquipmentQuality equipmentQuality = EquipmentQuality::NORMAL;
};

struct MissionConfigChest {
    int required = 0;                   // points of the group
    std::vector<ItemTypeCount> rewards; // coins are hours of idle earnings
    MissionConfigChestEquipment overrideEquipmentReward;
};

struct MissionConfig {
    MissionPlace place = MissionPlace::DAILY;
    ItemType xpType = ItemType::NONE;         // the points that each claimed step grants
    ::Place resourcePlace = ::Place::UNKNOWN; // where every grant of the group is booked
    ItemType rewardType = ItemType::NONE;     // the steps' reward unless they name another
    int id = 0;                               // names the group's save file
    int duration = 1;                         // days of a window
    bool restart = false;                     // whether a new window follows when one ends
    std::vector<MissionConfigTask> tasks;
    std::vector<MissionConfigChest> chests; // by rising requirement

    // The first task of that type, or null.
    const MissionConfigTask* GetTask(MissionType type) const;
    // The points that all steps of all tasks grant.
    int GetTotalXp() const;

    // A group that must be of `place`. The whole of its rules that span groups is checked by its owner.
    static MissionConfig Read(const DataNode& node, MissionPlace place);
};

// The standing groups of config/missions.
struct DefaultMissionsConfig {
    MissionConfig daily;
    MissionConfig weekly;
    MissionConfig achievement;

    static const DefaultMissionsConfig& Get();
    static DefaultMissionsConfig Read(const DataNode& node);
};

// The login event of config/login-event: one group for each of its days, the first of which also holds the event's
// chests and its clock.
struct StartDaysMissionsConfig {
    static constexpr int DAY_COUNT = 7;
    static constexpr int CHEST_COUNT = 8; // seven regular chests and the final one

    std::vector<MissionConfig> days;

    static const StartDaysMissionsConfig& Get();
    static StartDaysMissionsConfig Read(const DataNode& node);
};
