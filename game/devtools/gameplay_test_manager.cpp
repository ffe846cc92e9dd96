/*
 * Speeds up a run and protects the hero while a flag is set; the protecting cheat runs at every
 * GameInit, and at once if the flag is raised during a run.
 */
#include "game/devtools/gameplay_test_manager.h"

#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/devtools/cheats/cheat_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/flow/timescale_manager.h"

REGISTER_COMPONENT(GameplayTestManager);

void GameplayTestManager::Start() {
    EventManager::AddListener<Events::GameState::GameInit>(this, &GameplayTestManager::ProtectHero);
}

void GameplayTestManager::SetTestMode(bool isOn) {
    // Setting the value already held ends here, so the cheat is not run twice.
    if (std::exchange(testMode, isOn) == isOn) return;
    TimescaleManager::Instance().SetGameplayTimescale(isOn ? TIMESCALE : 1);
    if (GameStateManager::Instance().GetGameState() == AppState::GAME) ProtectHero();
}

void GameplayTestManager::ProtectHero() const {
    if (testMode) CheatManager::Instance().RunCheat("ihealth");
}
