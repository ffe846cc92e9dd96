/*
 * Fills a row from one task's snapshot and keeps a copy for its two buttons. A completed task's
 * button runs the claim callback; an ongoing task's button closes the screen that holds the row
 * and opens the menu where the task is done. Init sets everything that depends on the task, so a
 * reused row carries nothing over.
 */
#include "game/liveops_ui/missions/mission_menu_item.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/logging/v_debug.h"
#include "game/liveops_ui/missions/login_event_menu.h"
#include "game/liveops_ui/missions/mission_menu.h"
#include "game/menus/main/main_menu.h"
#include "game/menus/shell/ui_manager.h"

#include <algorithm>

REGISTER_COMPONENT(MissionMenuItem);

void MissionMenuItem::Describe(Fields& fields) {
    ReusableObject::Describe(fields);
    fields.Bind("count", count);
    fields.Bind("description", description);
    fields.Bind("barText", barText);
    fields.Bind("completedButton", completedButton);
    fields.Bind("onGoingButton", onGoingButton);
    fields.Bind("fill", fill);
    fields.Bind("fillSize", fillSize);
    fields.Action("OnCompletedButtonPressed", this, &MissionMenuItem::OnCompletedButtonPressed);
    fields.Action("OnOnGoingButtonPressed", this, &MissionMenuItem::OnOnGoingButtonPressed);
}

// A requirement of zero or less counts as full, which also avoids dividing by zero. 3 of 12 gives
// 0.25, and 15 of 12 is held at 1.
float MissionMenuItem::GetFill(int obtained, int required) {
    if (required <= 0) return 1;
    return std::clamp(static_cast<float>(obtained) / static_cast<float>(required), 0.0f, 1.0f);
}

void MissionMenuItem::Init(const MissionTaskItemUiData& data) {
    missionTaskItemUiData = data;
    // The xp goes before the reward, and an item of type NONE counts as absent.
    const ItemPtr& shown = data.xp && data.xp->type != ItemType::NONE ? data.xp : data.reward;
    if (!shown || shown->type == ItemType::NONE) {
        VDebug::LogError("Mission Doesn't have xp neither reward: ", EnumName(data.type));
        count->SetText("0");
    } else {
        count->SetText(std::to_string(shown->count));
    }
    description->SetText(data.description);
    barText->SetText(Format("{0}/{1}", data.obtained, data.required));
    // The width is taken from fillSize, not from the fill itself, so filling the row again does
    // not shrink it further: 200 wide at 0.25 gives 50 each time.
    fill->SetSize({fillSize->GetSize().x * GetFill(data.obtained, data.required), fill->GetSize().y});

    // Any status other than these two leaves both buttons hidden.
    completedButton->Object().SetActive(data.status == MissionStatus::COMPLETED);
    onGoingButton->Object().SetActive(data.status == MissionStatus::ON_GOING);
}

// Copied first: the claim rebuilds the list that holds this row.
void MissionMenuItem::OnCompletedButtonPressed() {
    const std::function<void()> claim = missionTaskItemUiData.onClicked;
    if (claim) claim();
}

void MissionMenuItem::OnOnGoingButtonPressed() {
    // A copy, so that the steps after the hide do not depend on what happens to this row
    // meanwhile.
    const MissionTaskItemUiData data = missionTaskItemUiData;
    UiManager& ui = UiManager::Instance();
    if (data.xp && data.xp->type == ItemType::START_DAYS_XP)
        ui.Hide<LoginEventMenu>(true, true);
    else
        ui.Hide<MissionMenu>(true, true);
    // As the tab's own button would: a tab that is still locked says what opens it.
    MainMenu& menu = MainMenu::Instance();
    // Other tabs are converted by number, so their values in MissionTab must match those of
    // MainMenu::State.
    if (data.relatedMenu == MissionTab::EQUIPMENT)
        menu.OnEquipmentPressed();
    else if (data.relatedMenu == MissionTab::EVOLVE)
        menu.OnEvolvePressed();
    else
        menu.SetState(static_cast<MainMenu::State>(static_cast<int>(data.relatedMenu)));
    if (data.onClicked) data.onClicked();
}
