#include "game/liveops/missions/start_days_missions_manager.h"

#include "framework/core/lifecycle/resource_manager.h"
#include "game/data/time/game_date_time.h"
#include "game/liveops/missions/mission_handler.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/unlock_manager.h"

#include <algorithm>

REGISTER_COMPONENT(StartDaysMissionsManager);

StartDaysMissionsManager::StartDaysMissionsManager() = default;
StartDaysMissionsManager::~StartDaysMissionsManager() = default;

void StartDaysMissionsManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &StartDaysMissionsManager::Init);
}

void StartDaysMissionsManager::Init() {
    for (const MissionConfig& day : StartDaysMissionsConfig::Get().days)
        days.push_back(std::make_unique<MissionHandler>(day, *this));
    UnlockManager::AddUnlockable(
        UNLOCKABLE_NAME, [] { return ChapterManager::Instance().GetCompletedChapterCount() > 0; },
        "Canvas/MainMenu/Menus/BattleMenu/SideButtons/Right/LoginEventButton/Icon");
}

StartDaysMissionsUiData StartDaysMissionsManager::GetUiData() {
    StartDaysMissionsUiData data{.day = GetDay(), .end = GetDayGroup(0).GetEndDateTime()};
    for (const auto& day : days) data.missions.push_back(day->GetMissionUiData());
    data.chests = data.missions.front().chests;
    data.currentXp = data.chests.obtained;
    data.maxXp = data.chests.items.back().required;
    return data;
}

// The day turns at the hour of the first start, not at midnight. Before the days are made, or when their making
// failed, this and the other questions about the first day throw, and the caller's border logs it.
int StartDaysMissionsManager::GetDay() const {
    return static_cast<int>((GameDateTime::UtcNow() - GetDayGroup(0).GetStartDateTime()).TotalDays());
}

void StartDaysMissionsManager::AddStartDaysXp(int amount) {
    GetDayGroup(0).AddXp(amount);
}

int StartDaysMissionsManager::GetStartDaysXp() const {
    return GetDayGroup(0).GetXp();
}

bool StartDaysMissionsManager::IsActive() const {
    return !GetDayGroup(0).HasEnded();
}

bool StartDaysMissionsManager::IsAnyClaimPossible() const {
    const int open = std::min(GetDayCount(), GetDay() + 1);
    for (int index = 0; index < open; ++index)
        if (days[index]->IsAnyClaimPossible()) return true;
    return false;
}

// As the screen, which opens a day's tab once the day has come: a later day's task waits for its day, when its reward
// may be worth more.
void StartDaysMissionsManager::CheatClaim() {
    if (!UnlockManager::IsUnlocked(UNLOCKABLE_NAME)) return;
    const int open = std::min(GetDayCount(), GetDay() + 1);
    for (int index = 0; index < open; ++index) days[index]->CheatClaim();
}
