/*
 * Fills both rows of slots from SkillManager each time it is shown, and keeps the joystick hidden
 * until OnHide. Resuming sends an event and does not hide the menu itself.
 */
#include "game/run/screens/pause/pause_menu.h"

#include "engine/assets/fields.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/graphics/dynamic_resolution_manager.h"
#include "framework/core/input/v_joystick.h"
#include "game/data/events/run_events.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/screens/pause/back_to_home_menu.h"
#include "game/run/screens/pause/pause_menu_inventory_item.h"
#include "game/run/screens/pause/weapon_stats_menu.h"
#include "game/skills/skill_manager.h"

REGISTER_COMPONENT(PauseMenu);

namespace {

// Goes by the slots and not by the skills: with six slots and two skills, the last four get null,
// which clears what an earlier show left there. Skills beyond the last slot are not drawn. Init
// reads its pointer into `skills` at once and does not keep it.
void FillRow(const SceneObject& row, const std::vector<SkillUiItem>& skills) {
    for (int slot = 0; slot < row.ChildCount(); ++slot)
        row.Child(slot).Get<PauseMenuInventoryItem>().Init(slot < std::ssize(skills) ? &skills[slot] : nullptr);
}

} // namespace

void PauseMenu::Describe(Fields& fields) {
    fields.Bind("weapons", weapons);
    fields.Bind("boosters", boosters);
    fields.Action("OnResumePressed", this, &PauseMenu::OnResumePressed);
    fields.Action("OnHomePressed", [] { UiManager::Instance().Show<BackToHomeMenu>(false, true); });
    fields.Action("OnWeaponStatsPressed", [] { UiManager::Instance().Show<WeaponStatsMenu>(false, true); });
    fields.Action("OnSettingsPressed", [] { UiManager::Instance().ShowSettingsMenu(); });
}

void PauseMenu::OnShow() {
    FillRow(*weapons, SkillManager::Instance().GetWeaponsUiData());
    FillRow(*boosters, SkillManager::Instance().GetBoostersUiData());
    // The in-game state is set again in OnResumePressed and not in OnHide, so another way out of
    // the menu leaves the UI state in place.
    DynamicResolutionManager::Instance().SetState(DynamicResolutionManager::State::UI);
    VJoystick::Hide();
}

void PauseMenu::OnHide() {
    VJoystick::Show();
}

void PauseMenu::OnResumePressed() {
    EventManager::Call<Events::Game::Resume>();
    DynamicResolutionManager::Instance().SetState(DynamicResolutionManager::State::IN_GAME);
}
