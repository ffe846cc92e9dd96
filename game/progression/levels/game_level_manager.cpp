/*
 * Finds the manager for a game mode and answers questions that span modes. Both static queries go
 * through Of, so they depend on its switch.
 */
#include "game/progression/levels/game_level_manager.h"

#include "engine/core/format.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/devtools/developer_access.h"
#include "game/data/run/story_config.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/levels/gold_planet_manager.h"
#include "game/progression/trials/trial_manager.h"

GameLevelManager* GameLevelManager::Of(GameMode mode) {
    switch (mode) {
    case GameMode::CHAPTER: return &ChapterManager::Instance();
    case GameMode::TRIAL: return &TrialManager::Instance();
    case GameMode::GOLD_PLANET: return &GoldPlanetManager::Instance();
    }
    VDebug::LogError(Format("Undefined manager: {0}", mode));
    return nullptr;
}

int GameLevelManager::GetTotalLevelTries() {
    int tries = 0;
    // The result of Of is used unchecked, so a new mode needs its case there before it is
    // enumerated.
    for (const GameMode mode : EnumValues<GameMode>()) tries += Of(mode)->GetTotalTries();
    return tries;
}

float GameLevelManager::GetStoryTime(GameMode mode) {
    const DeveloperAccess& harness = DeveloperAccess::Get();
    // With the override on, the mode is not consulted at all.
    const int story = harness.ShouldOverrideLevel() ? harness.GetStoryIndex() : Of(mode)->GetStoryIndex();
    return StoryConfig::Get().GetStory(story).GetTotalTime();
}
