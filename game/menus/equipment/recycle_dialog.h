// Takes back what was put into one piece, over its dialog. Level down returns it to level 1 for the coins and
// blueprints of its levels; downgrade returns it to grade 0 as well, for upgrade materials worth its grades. Each tab
// lists exactly what comes back before it is confirmed; EquipmentManager makes the change and shows the refund.
#pragma once

#include "framework/core/ui/ui_element.h"
#include "game/data/ui/equipment_ui_data.h"

class UiButton;

class RecycleDialog final : public UiElement, public ShownWith<EquipmentUiItem> {
public:
    static constexpr float ITEM_SCALE = 1.18f;

    void Describe(Fields& fields) override;
    void OnShow(const EquipmentUiItem& shown) override;

    void OnLevelDownPanelButtonPressed();
    void OnDowngradePanelButtonPressed();
    void OnLevelDownButtonPressed();
    void OnDowngradeButtonPressed();
    void OnClosePressed() { HideRecycleDialog(); }
    void OnBackgroundPressed() { HideRecycleDialog(); }

private:
    void ResetRecycleMenu();
    // Points the fields at the tab's children and fills them.
    void UpdateTab(SceneObject& panel, UiButton& confirm, bool possible, const ItemList& result);
    void SetItemSize(SceneObject& view) const;
    void HideRecycleDialog();
    void HideBoth();

    EquipmentRecycleMenuUiData levelDownData;
    EquipmentDowngradeMenuUiData downgradeData;
    Ref<SceneObject> results;
    Ref<SceneObject> currentItemParent;
    Ref<SceneObject> levelDownPanel;
    Ref<SceneObject> downgradePanel;
    Ref<SceneObject> resultItemSizeHolder;
    Ref<SceneObject> messageText;
    bool initialized = false;
    EquipmentUiItem equipmentUiItem;
    Ref<UiButton> levelDownButton;
    Ref<UiButton> downgradeButton;
};
