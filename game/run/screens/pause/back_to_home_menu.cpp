/*
 * Either answer hides the pop-up. Quitting then moves the game to its UI state, while resuming
 * sends no Resume event, so the pause is not ended from here.
 */
#include "game/run/screens/pause/back_to_home_menu.h"

#include "engine/assets/fields.h"
#include "framework/core/ui/ui_manager_base.h"
#include "game/run/flow/game_state_manager.h"

REGISTER_COMPONENT(BackToHomeMenu);

void BackToHomeMenu::Describe(Fields& fields) {
    fields.Action("OnResumePressed", this, &BackToHomeMenu::OnResumePressed);
    fields.Action("OnQuitPressed", this, &BackToHomeMenu::OnQuitPressed);
}

void BackToHomeMenu::OnResumePressed() {
    UiManagerBase::Main().Hide(*this, true, true);
}

void BackToHomeMenu::OnQuitPressed() {
    UiManagerBase::Main().Hide(*this, true, true);
    GameStateManager::Instance().Transition(AppState::UI);
}
