/*
 * Runs three independent sets of missions, daily, weekly and achievement, and passes each request
 * on to the handler of its set. Init creates the handlers from their parts of one configuration
 * and registers the condition that unlocks the feature. The handlers are null until then, so the
 * other methods must not be called before Init. XP can be read and added for the daily and weekly
 * sets only.
 */
#include "game/liveops/missions/default_missions_manager.h"

#include "framework/core/lifecycle/resource_manager.h"
#include "game/liveops/missions/mission_handler.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/unlock_manager.h"

REGISTER_COMPONENT(DefaultMissionsManager);

namespace {

constexpr int UNLOCK_SURVIVED_SECONDS = 660; // in chapter 1

} // namespace

DefaultMissionsManager::DefaultMissionsManager() = default;
// Defined where MissionHandler is complete, which unique_ptr needs in order to delete one.
DefaultMissionsManager::~DefaultMissionsManager() = default;

void DefaultMissionsManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &DefaultMissionsManager::Init);
}

void DefaultMissionsManager::Init() {
    const DefaultMissionsConfig& config = DefaultMissionsConfig::Get();
    daily = std::make_unique<MissionHandler>(config.daily, *this);
    weekly = std::make_unique<MissionHandler>(config.weekly, *this);
    achievement = std::make_unique<MissionHandler>(config.achievement, *this);
    UnlockManager::AddUnlockable(
        UNLOCKABLE_NAME,
        [] { return ChapterManager::Instance().GetChapterSurvivedSeconds(1) > UNLOCK_SURVIVED_SECONDS; },
        "Canvas/MainMenu/Menus/BattleMenu/SideButtons/Right/MissionsButton/Icon");
}

MissionUiData DefaultMissionsManager::GetDailyUiData() {
    return daily->GetMissionUiData();
}

MissionUiData DefaultMissionsManager::GetWeeklyUiData() {
    return weekly->GetMissionUiData();
}

MissionUiData DefaultMissionsManager::GetAchievementUiData() {
    return achievement->GetMissionUiData();
}

void DefaultMissionsManager::AddDailyXp(int amount) {
    daily->AddXp(amount);
}

void DefaultMissionsManager::AddWeeklyXp(int amount) {
    weekly->AddXp(amount);
}

int DefaultMissionsManager::GetDailyXp() const {
    return daily->GetXp();
}

int DefaultMissionsManager::GetWeeklyXp() const {
    return weekly->GetXp();
}

bool DefaultMissionsManager::IsAnyClaimPossible() const {
    // Stops at the first set that has something to claim.
    return daily->IsAnyClaimPossible() || weekly->IsAnyClaimPossible() || achievement->IsAnyClaimPossible();
}

void DefaultMissionsManager::CheatClaim() {
    // While the feature is locked, none of the three sets is claimed.
    if (!UnlockManager::IsUnlocked(UNLOCKABLE_NAME)) return;
    daily->CheatClaim();
    weekly->CheatClaim();
    achievement->CheatClaim();
}
