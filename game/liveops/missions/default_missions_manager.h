// The standing mission groups: the daily and the weekly missions, which start again with every window, and the
// achievements, which last. They count from the first start of the game; the unlock of "Missions" only brings the home
// screen's button.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/progression/unlock_data.h"
#include "game/data/ui/mission_ui_data.h"

#include <memory>

class MissionHandler;

class DefaultMissionsManager final : public Component, public Singleton<DefaultMissionsManager> {
public:
    static constexpr const char* UNLOCKABLE_NAME = Unlockable::MISSIONS;

    DefaultMissionsManager();
    ~DefaultMissionsManager() override;

    MissionUiData GetDailyUiData();
    MissionUiData GetWeeklyUiData();
    MissionUiData GetAchievementUiData();
    void AddDailyXp(int amount);
    void AddWeeklyXp(int amount);
    int GetDailyXp() const;
    int GetWeeklyXp() const;
    // Daily, weekly, then achievements.
    bool IsAnyClaimPossible() const;
    // Only once "Missions" is unlocked.
    void CheatClaim();

    MissionHandler& GetDaily() const { return *daily; }
    MissionHandler& GetWeekly() const { return *weekly; }
    MissionHandler& GetAchievement() const { return *achievement; }

private:
    void Start() override;
    void Init();

    std::unique_ptr<MissionHandler> daily;
    std::unique_ptr<MissionHandler> weekly;
    std::unique_ptr<MissionHandler> achievement;
};
