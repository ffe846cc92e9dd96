// The Liftoff Event: seven days from the first start of the game, each with its own tasks, opened on the screen one
// day after another, whose points all fill the first day's chests. Every day's group counts from the first start, so a
// later day's task may be done before its day comes.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/progression/unlock_data.h"
#include "game/data/ui/mission_ui_data.h"

#include <memory>
#include <vector>

class MissionHandler;

class StartDaysMissionsManager final : public Component, public Singleton<StartDaysMissionsManager> {
public:
    static constexpr const char* UNLOCKABLE_NAME = Unlockable::LIFTOFF_EVENT;

    StartDaysMissionsManager();
    ~StartDaysMissionsManager() override;

    StartDaysMissionsUiData GetUiData();
    // Whole days since the event began, from 0; it goes on counting after the seventh.
    int GetDay() const;
    void AddStartDaysXp(int amount);
    int GetStartDaysXp() const;
    // Until the first day's window ends.
    bool IsActive() const;
    // Of the days open so far.
    bool IsAnyClaimPossible() const;
    void CheatClaim();

    MissionHandler& GetDayGroup(int index) const { return *days.at(index); }
    int GetDayCount() const { return static_cast<int>(days.size()); }

private:
    void Start() override;
    void Init();

    std::vector<std::unique_ptr<MissionHandler>> days;
};
