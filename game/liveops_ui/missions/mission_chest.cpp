/*
 * Draws a chest from the snapshot passed to UpdateUi and keeps that snapshot, since a later press
 * is answered from its status and its claim callback. A press claims a completed chest, or opens
 * the contents bubble of a regular one that is not completed. The bubble is closed by a routine
 * that waits for the next press.
 */
#include "game/liveops_ui/missions/mission_chest.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/input/input.h"
#include "framework/core/ui/animations/animated_ui_element.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/liveops_ui/rewards/reward_ui_item.h"
#include "game/menus/equipment/equipment_menu.h"
#include "game/menus/equipment/equipment_menu_item.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(MissionChest);

void MissionChest::Describe(Fields& fields) {
    fields.Action("OnClicked", this, &MissionChest::OnClicked);
}

void MissionChest::UpdateUi(const MissionChestItemUiData& shown) {
    data = shown;
    SceneObject& self = Object();
    // First call only: the bubble starts hidden. Later updates leave it as it is, so a refresh
    // does not close a bubble that is being read.
    if (!std::exchange(initialized, true)) {
        StopAllRoutines();
        self.Child("Info").SetActive(false);
    }
    // Needs a single reward that is equipment. A piece together with coins, or two pieces, still
    // gets the ordinary chest art and the bubble.
    equipment = data.rewards.size() == 1 && data.rewards.front()->type == ItemType::EQUIPMENT;
    const bool isClaimed = data.status == MissionStatus::CLAIMED;
    const bool isCompleted = data.status == MissionStatus::COMPLETED;

    self.Get<Text>("Text").SetText(std::to_string(data.required));
    SceneObject& chest = self.Child("Chest");
    chest.Child("Glow").SetActive(isCompleted);
    chest.Child("Open").SetActive(isClaimed && !equipment);
    chest.Child("Closed").SetActive(!isClaimed && !equipment);
    using enum AnimatedUiElement::Importance;
    chest.Get<AnimatedUiElement>().SetImportance(!isCompleted ? NORMAL : equipment ? HIGH : SUPER);

    SceneObject& parent = chest.Child("Equipment");
    // Emptied at every update, also for a regular chest, so that repeated updates do not stack
    // tiles on one another.
    VSceneObject::RecycleAllChildren(parent, LevelPool::Instance(), true);
    parent.SetActive(equipment);
    chest.Child("CheckMark").SetActive(equipment && isClaimed);
    if (equipment) ShowEquipment();
    FillInfo();
}

// A claimable piece lets the press through to the chest, which claims it.
void MissionChest::ShowEquipment() {
    SceneObject& parent = Object().Child("Chest/Equipment");
    SceneObject& tile = EquipmentMenu::GetNewEquipmentItem(parent);
    const MissionConfigChestEquipment& piece = data.overrideEquipmentData;
    tile.Get<EquipmentMenuItem>().Init(
        EquipmentManager::Instance().GetRewardEquipmentUiItem(piece.equipmentType, piece.equipmentQuality),
        EquipmentMenuType::REWARD, false, false);
    RectTransform& place = tile.Get<RectTransform>();
    place.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    place.SetAnchoredPosition({0, 0});
    parent.Get<CanvasGroup>().blocksInput = data.status != MissionStatus::COMPLETED;
}

void MissionChest::FillInfo() {
    SceneObject& contents = Object().Child("Info/Contents");
    // Child 0 is part of the bubble and stays. Going from the last index down keeps the remaining
    // indices valid as views leave: with four children, 3, 2 and 1 are removed.
    for (int index = contents.ChildCount() - 1; index >= 1; --index) {
        SceneObject& view = contents.Child(index);
        if (view.Find<ReusableObject>())
            LevelPool::Instance().Recycle(view);
        else
            VSceneObject::DestroySafe(&view);
    }
    for (const ItemPtr& reward : data.rewards) {
        SceneObject& view = RewardMenu::GetUiItem(reward->type, &contents);
        view.Get<IRewardUiItem>().Init(*reward);
        view.SetLocalScale(1);
    }
}

void MissionChest::OnClicked() {
    if (data.status == MissionStatus::COMPLETED) {
        // Called through a copy, because a claim that leads back to UpdateUi would overwrite data
        // and with it the function still running.
        const std::function<void()> claim = data.onClicked;
        if (claim) claim();
    } else if (!equipment) {
        SetInfoShowing(true);
    }
}

void MissionChest::SetInfoShowing(bool showing) {
    // Ends an earlier wait first, so that showing the bubble twice does not leave two routines
    // watching for a press.
    StopAllRoutines();
    Object().Child("Info").SetActive(showing);
    if (showing) StartRoutine(HideInfoOnNextPress());
}

Routine MissionChest::HideInfoOnNextPress() {
    while (!Input::GetMouseButtonDown(0)) co_await NextFrame();
    SetInfoShowing(false);
}
