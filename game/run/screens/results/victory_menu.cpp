/*
 * Hands the run's title and kill count to Conclude, then starts a routine that plays the victory
 * sound, waits in real time and reveals the rewards.
 */
#include "game/run/screens/results/victory_menu.h"

#include "framework/core/audio/audio_manager.h"
#include "game/data/ui/run_result_ui_data.h"
#include "game/run/flow/game_manager.h"

REGISTER_COMPONENT(VictoryMenu);

void VictoryMenu::OnShow() {
    const GameVictoryUiData data = GameManager::Instance().GetGameVictoryUiData();
    Conclude(data.levelTitle, data.killCount);
    StartRoutine(Celebrate(data.rewards));
}

Routine VictoryMenu::Celebrate(ItemList rewards) {
    AudioManager::Sfx().Play("game", "victory");
    co_await RealSeconds(REVEAL_DELAY);
    co_await RevealRewards(rewards);
}
