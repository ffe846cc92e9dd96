// The merge page. The player picks a main piece, then fills one slot for each further piece that its merge takes, from
// the pieces that may join it; the page shows the result in its halo and what it gains. Merge merges them, and merge
// all merges every group up to quality BETTER; the result panel plays either. Which pieces may join is
// EquipmentManager's to say: the page keeps only the ids chosen, main piece first.
#pragma once

#include "engine/core/color.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/ui/equipment_ui_data.h"
#include "game/menus/main/main_menu_section.h"

class EquipmentMenuDisplayPanel;
class EquipmentMenuItem;
class MergeMenuMergedEquipment;
class RectTransform;
class UiButton;

class MergeMenu final : public MainMenuSection, public Singleton<MergeMenu> {
public:
    static constexpr float FLIGHT_DURATION = 0.15f;  // real seconds, for each of its two legs
    static constexpr float FLIGHT_SIZE_OFFSET = 10;  // canvas units
    static constexpr float PLACEHOLDER_SPEED = 1800; // canvas units a second
    static constexpr float HALO_DURATION = 0.4f;     // real seconds

    void Describe(Fields& fields) override;
    void Init() override;

    // A press on a tile of the grid or of a slot.
    void EquipmentSelected(EquipmentMenuItem& tile);
    void OnMergePressed();
    void OnMergeAllPressed();
    void OnBackPressed();
    void OnMergeDone();
    void ResetDisplayPanel();
    void ResetMergeMenu();
    void SetAvoidUpdate(bool avoid) { avoidUpdate = avoid; }

    const std::vector<int>& GetSelectedIds() const { return mergeSelectedIds; }
    const EquipmentMergeMenuUiData& GetData() const { return data; }

private:
    void OnShow() override;
    void OnEquipmentChanged();
    void FindChildren();
    void UpdateUi();
    // Null without a parent.
    SceneObject* SetItem(const EquipmentUiItem& record, SceneObject* parent, float sizeDeltaOffset,
                         bool recycleAllChildren);
    std::optional<EquipmentUiItem> GetNewEquipmentUIItem(int id) const;
    SceneObject* FreeSlot() const;
    SceneObject* SlotHolding(int id) const;
    SceneObject* GridTile(int id) const;
    void AnimateMoveSelectedSlots(SceneObject& copy, Color color, SceneObject& endParent, SceneObject& startParent);
    void SetSelectedItemInPipeLine(int id, Color color);
    void EquipmentUnSelected(const EquipmentMenuItem& tile);
    Routine AnimateItemsInPipeLine();
    Color MainColor() const;

    Ref<SceneObject> equipmentPanel;
    Ref<EquipmentMenuDisplayPanel> displayPanel;
    Ref<SceneObject> slotsParent;
    Ref<RectTransform> pipeOutsidePlaceHolder;
    Ref<RectTransform> tempItemsParent;
    std::vector<Ref<SceneObject>> slots; // the main slot last
    Ref<UiButton> mergeButton;
    Ref<UiButton> mergeAllButton;
    bool initialized = false;
    bool isInMovementAnimation = false; // presses are ignored while a piece flies to its slot
    Ref<MergeMenuMergedEquipment> mergedEquipment;
    std::vector<int> mergeSelectedIds;
    EquipmentMergeMenuUiData data;
    bool avoidUpdate = false; // a merge is playing
};
