/*
 * Resuming starts a game at the saved mode, level and sub-level; declining resets the save and
 * hides the pop-up. Both call ResetInGameSave, with false to resume and true to decline.
 */
#include "game/run/screens/results/continue_menu.h"

#include "engine/assets/fields.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/services/funnels/journey.h"
#include "game/run/flow/game_manager.h"
#include "game/run/save/in_game_save_manager.h"

REGISTER_COMPONENT(ContinueMenu);

void ContinueMenu::Describe(Fields& fields) {
    fields.Action("OnContinuePressed", this, &ContinueMenu::OnContinuePressed);
    fields.Action("OnDeclinePressed", this, &ContinueMenu::OnDeclinePressed);
}

// The change of state closes the pop-up.
void ContinueMenu::OnContinuePressed() {
    InGameSaveManager& saves = InGameSaveManager::Instance();
    saves.ResetInGameSave(false);
    // Read after the reset, so a reset with false has to leave the saved level in place.
    const GameLevel saved = saves.GetGameLevel();
    GameManager::Instance().StartGame(saved.mode, saved.level, saved.subLevel, false);
    Journey::Send("LevelResume");
}

void ContinueMenu::OnDeclinePressed() {
    InGameSaveManager::Instance().ResetInGameSave(true);
    UiManagerBase::Main().Hide(*this, true, true);
}
