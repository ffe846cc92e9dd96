// One mission group in its window of whole days: tasks that count the progress which the game reports, each with a
// ladder of targets claimed one after another, and chests that the points of the claimed targets open. When the window
// ends, whatever was reached is claimed quietly, and the group starts its next window on the same grid of days, or
// stops for good.
//
// It is a plain object of its manager, which it lives and listens with. Each group keeps its own file,
// "missions-<place>-<id>.bin", rewritten after every accepted report, claim and change of points.
#pragma once

#include "engine/core/date_time.h"
#include "engine/routines/routine.h"
#include "framework/core/save/save_file.h"
#include "game/data/items/item.h"
#include "game/data/ui/mission_ui_data.h"

#include <string>
#include <vector>

class Component;

class MissionHandler final {
public:
    static constexpr int SAVE_FILE_VERSION = 0;
    static constexpr const char* LEGACY_SAVE_FILE_NAME = "missions.bin";
    static constexpr int LEGACY_SAVE_FILE_VERSION = 0;

    struct MissionSaveTask {
        MissionType type = MissionType::NONE;
        int obtained = 0;   // the counter; claims do not lower it
        int claimedNum = 0; // steps of the ladder claimed
    };

    struct MissionSave {
        DateTime endDate;                   // UTC; the window began `duration` days before
        std::vector<MissionSaveTask> tasks; // one for each type, in the order in which they were added
        std::vector<bool> claimedChests;    // one for each configured chest
        int xp = 0;
    };

    // Loads or creates the group's file, and listens for progress on behalf of `owner`, which outlives it.
    MissionHandler(const MissionConfig& config, Component& owner);

    const MissionConfig& GetConfig() const { return config; }
    const std::string& GetSaveFileName() const { return saveFileName; }

    // Claims the next target of that task; false when it has not been reached.
    bool OnMissionClicked(MissionType type, bool quiet);
    // False when the chest is claimed already or not yet reached.
    bool OnChestClicked(int index, bool quiet);
    void AddXp(int amount);
    // A task's counter; 0 for a type that the group does not track.
    int GetObtained(MissionType type) const;
    int GetXp() const { return save.xp; }

    bool HasEnded() const;
    DateTime GetStartDateTime() const;
    DateTime GetEndDateTime() const { return save.endDate; }
    // Regardless of the window.
    bool IsAnyClaimPossible() const;
    MissionUiData GetMissionUiData();
    // Claims quietly whatever can be claimed.
    void CheatClaim();

    // The text of a task's step, translated, with its target in it.
    static std::string GetMissionDescription(MissionType type, const std::string& raw, int target);
    static ItemType GetRewardType(ItemType overrideRewardType, ItemType defaultRewardType) {
        return overrideRewardType != ItemType::NONE ? overrideRewardType : defaultRewardType;
    }

private:
    // A first window, or the next on the grid of `duration`-day periods that ends at `oldEnd`.
    MissionSave InitMissionGroup(DateTime oldEnd) const;
    MissionSaveTask* FindTask(MissionType type);
    const MissionSaveTask* FindTask(MissionType type) const;
    bool IsTaskClaimable(const MissionConfigTask& task) const;
    bool IsChestClaimable(size_t index) const;
    ItemList GetTargetRewards(const MissionConfigTaskTarget& step) const;
    ItemList GetChestRewards(const MissionConfigChest& chest, bool forDisplay) const;
    void Grant(const ItemList& items, bool quiet) const;

    void OnUiPreInit();
    // A cheat has moved the clock: a window that it ended is paid and restarted at once.
    void OnCheatSkip();
    void OnTaskDone(MissionType type, int value);
    void OnStatReached(MissionType type, int value);
    void TimerReset();
    Routine ResetPoll();

    void Load();
    void Adopt();
    void InitMissionGroups();
    void Save() const;
    void SaveAndCall() const;
    SaveFile GetSaveFile() const { return {saveFileName.c_str(), SAVE_FILE_VERSION}; }
    // Loaded into before a file is read: what a field that cannot be read keeps.
    static MissionSave EmptySave();

    const MissionConfig& config;
    Component& owner;
    const std::string saveFileName;
    MissionSave save;
    bool hasSave = false;
    bool isPollStarted = false; // for the rest of this run of the app, once started
    RoutineHandle poll;
};
