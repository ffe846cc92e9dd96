/*
 * Opens and closes the bubble that describes the reward view on the same object. A press reads the
 * title and description from that view, writes them into the bubble and shows it; a routine then
 * waits for the touch that closes it. Opening and closing both go through SetShowing, which keeps
 * the flag, the tween and the routine in step.
 */
#include "game/liveops_ui/rewards/views/inventory_ui_item_info_controller.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/input/input.h"
#include "framework/core/logging/v_debug.h"
#include "game/liveops_ui/rewards/reward_ui_item.h"
#include "game/menus/effects/bubble_placement.h"

REGISTER_COMPONENT(InventoryUiItemInfoController);

namespace {

constexpr Vec3 HIDDEN_SCALE{1, 0, 1};
constexpr float OPEN_DURATION = 0.3f; // real seconds
constexpr float OPEN_AMPLITUDE = 1.005f;

} // namespace

void InventoryUiItemInfoController::Describe(Fields& fields) {
    fields.Bind("info", infoGroup);
    fields.Action("OnPressed", this, &InventoryUiItemInfoController::OnPressed);
}

void InventoryUiItemInfoController::OnEnable() {
    SetShowing(false);
    // Has to follow SetShowing, which completes a running tween and would otherwise leave the
    // bubble at full scale.
    infoGroup->SetLocalScale(HIDDEN_SCALE);
}

void InventoryUiItemInfoController::OnPressed() {
    const IRewardUiItem* item = Object().Find<IRewardUiItem>();
    if (!VDebug::Assert(item != nullptr, "No IRewardUiItem on object " + Object().Name())) return;
    const std::string title = item->GetTitle();
    // A press on an open bubble closes it, and a view with an empty title, such as coins with a
    // count of 0, opens none.
    if (infoShowing || title.empty()) return SetShowing(false);
    Write(title, item->GetDescription());
    SetShowing(true);
}

void InventoryUiItemInfoController::Write(const std::string& title, const std::string& description) {
    SceneObject& contents = infoGroup->Child("Contents");
    contents.Get<Text>("Title").SetText(title);
    contents.Get<Text>("Description").SetText(description);
    contents.Child("Description").SetActive(!description.empty());
    KeepBubbleOnScreen(contents.Get<RectTransform>());
}

void InventoryUiItemInfoController::SetShowing(bool showing) {
    // Ends the wait for a touch from an earlier opening, so that two of them never run side by
    // side.
    StopAllRoutines();
    Tween::CompleteAll(*infoGroup);
    infoShowing = showing;
    infoGroup->SetActive(showing);
    if (!showing) return;
    Tween::Scale(*infoGroup, 1, OPEN_DURATION).Ease(Ease::OUT_ELASTIC, OPEN_AMPLITUDE).RealTime();
    StartRoutine(HideAtNextTouch());
}

// A touch on the view itself is left to OnPressed, which would otherwise open the bubble again as the finger lifts.
Routine InventoryUiItemInfoController::HideAtNextTouch() {
    const RectTransform& view = Object().Get<RectTransform>();
    // The first check comes one frame after the opening. The loop goes on until a touch begins
    // outside the view.
    do {
        co_await NextFrame();
    } while (!Input::GetMouseButtonDown() || view.ContainsScreenPoint(Input::GetMousePosition()));
    SetShowing(false);
}
