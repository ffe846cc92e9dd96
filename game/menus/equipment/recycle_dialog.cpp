/*
 * Previews and confirms two ways to undo a piece of equipment, one tab for each. OnShow stores the
 * piece and opens the level down tab; a press on either tab asks EquipmentManager for a new
 * preview and hands it to UpdateTab, which fills that tab. The confirm handlers act on the preview
 * kept from the last opening of their tab. The fields that point at results, message and current
 * item are shared by both tabs, so they hold only for the tab opened last.
 */
#include "game/menus/equipment/recycle_dialog.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/liveops_ui/rewards/reward_ui_item.h"
#include "game/menus/equipment/equipment_dialog.h"
#include "game/menus/equipment/equipment_menu_item.h"
#include "game/menus/shell/ui_button.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(RecycleDialog);

void RecycleDialog::Describe(Fields& fields) {
    fields.Bind("levelDownButton", levelDownButton);
    fields.Bind("downgradeButton", downgradeButton);
    fields.Action("OnLevelDownPanelButtonPressed", this, &RecycleDialog::OnLevelDownPanelButtonPressed);
    fields.Action("OnDowngradePanelButtonPressed", this, &RecycleDialog::OnDowngradePanelButtonPressed);
    fields.Action("OnLevelDownButtonPressed", this, &RecycleDialog::OnLevelDownButtonPressed);
    fields.Action("OnDowngradeButtonPressed", this, &RecycleDialog::OnDowngradeButtonPressed);
    fields.Action("OnClosePressed", this, &RecycleDialog::OnClosePressed);
    fields.Action("OnBackgroundPressed", this, &RecycleDialog::OnBackgroundPressed);
}

void RecycleDialog::OnShow(const EquipmentUiItem& shown) {
    // The exchange returns the old flag, so the panels are looked up on the first show alone. That
    // has to come before the tab opens, since ResetRecycleMenu dereferences both.
    if (!std::exchange(initialized, true)) {
        levelDownPanel = Object().Child("Panel/LevelDownPanel");
        downgradePanel = Object().Child("Panel/DowngradePanel");
    }
    // Set before the tab opens, because the preview is requested by this piece's id.
    equipmentUiItem = shown;
    OnLevelDownPanelButtonPressed();
}

void RecycleDialog::ResetRecycleMenu() {
    levelDownPanel->SetActive(false);
    downgradePanel->SetActive(false);
}

void RecycleDialog::OnLevelDownPanelButtonPressed() {
    ResetRecycleMenu();
    levelDownPanel->SetActive(true);
    levelDownData = EquipmentManager::Instance().GetEquipmentRecycleMenuUiData(equipmentUiItem.id);
    UpdateTab(*levelDownPanel, *levelDownButton, levelDownData.isRecyclePossible, levelDownData.result);
}

void RecycleDialog::OnDowngradePanelButtonPressed() {
    ResetRecycleMenu();
    downgradePanel->SetActive(true);
    downgradeData = EquipmentManager::Instance().GetEquipmentDowngradeMenuUiData(equipmentUiItem.id);
    UpdateTab(*downgradePanel, *downgradeButton, downgradeData.isDowngradePossible, downgradeData.result);
}

// Also repoints resultItemSizeHolder, which SetItemSize reads for each result, so the lookups must
// stay ahead of the loop.
void RecycleDialog::UpdateTab(SceneObject& panel, UiButton& confirm, bool possible, const ItemList& result) {
    results = panel.Child("ResultsPanel/Results");
    currentItemParent = panel.Child("CurrentItem");
    messageText = panel.Child("ResultsPanel/ErrorText");
    resultItemSizeHolder = panel.Child("ResultsPanel/ResultItemSizeHolder");
    confirm.SetButtonInteractable(possible);
    // Clears the last fill before the early return below; otherwise a tab that is not possible
    // would keep old results beside its message.
    VSceneObject::RecycleAllChildren(*results, LevelPool::Instance(), true);
    messageText->SetActive(!possible);

    SceneObject& tile = currentItemParent->Child("EquipmentItem");
    tile.Get<EquipmentMenuItem>().Init(equipmentUiItem, EquipmentMenuType::EQUIPMENT, false, true);
    tile.SetLocalScale(ITEM_SCALE);
    if (!possible) return;
    for (const ItemPtr& item : result) {
        SceneObject& view = RewardMenu::GetUiItem(item->type, results.Get());
        view.Get<IRewardUiItem>().Init(*item);
        SetItemSize(view);
    }
}

void RecycleDialog::SetItemSize(SceneObject& view) const {
    RectTransform& rect = view.Get<RectTransform>();
    rect.SetSize(resultItemSizeHolder->Get<RectTransform>().GetSize());
    // Both anchors sit at the parent's centre, so the tile keeps the holder's size instead of
    // stretching with the parent.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
}

// The change first, which opens the refund; then both dialogs close, the piece's without counting its stats.
void RecycleDialog::OnLevelDownButtonPressed() {
    // The preview is checked again here, and the dialogs close whether or not a change was made.
    if (levelDownData.isRecyclePossible) EquipmentManager::Instance().Recycle(equipmentUiItem.id);
    HideBoth();
}

void RecycleDialog::OnDowngradeButtonPressed() {
    if (downgradeData.isDowngradePossible) EquipmentManager::Instance().Downgrade(equipmentUiItem.id);
    HideBoth();
}

void RecycleDialog::HideRecycleDialog() {
    UiManager::Instance().Hide(*this, true, true);
}

void RecycleDialog::HideBoth() {
    HideRecycleDialog();
    UiManager::Instance().Hide<EquipmentDialog>(true, true);
}
