// The equipment tab: the six worn pieces on either side of the hero, who holds the worn main weapon and turns when he
// is dragged; attack and health; the pieces in store, the blueprints and the upgrade materials; and the way to the
// merge page. It keeps no game state: it redraws from EquipmentManager's snapshot on every change, and catches up at
// its next show when a change came while it was hidden. When the piece's dialog closes, the numbers that it changed
// count up.
#pragma once

#include "engine/tweens/tween.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/ui/equipment_ui_data.h"
#include "game/menus/main/main_menu_section.h"

class Camera;
class Text;
struct PointerEvent;

class EquipmentMenu final : public MainMenuSection, public Singleton<EquipmentMenu> {
public:
    static constexpr float SLOT_SIZE = 120;          // canvas units
    static constexpr float STAT_CHANGE_DELAY = 0.3f; // real seconds after the dialog closes
    static constexpr float COUNT_DURATION = 0.5f;    // real seconds

    // A pooled tile, or blueprint counter, under `parent`, at rest.
    static SceneObject& GetNewEquipmentItem(SceneObject& parent);
    static SceneObject& GetNewBlueprintItem(SceneObject& parent);

    void Describe(Fields& fields) override;
    void Init() override;
    void OnSecondPress() override { InitScrollPosition(); }

    void OnMergePressed();
    void ShowEquipmentDialog(const EquipmentUiItem& item);
    void ShowRecycleDialog(const EquipmentUiItem& item);
    void OnWeaponChanged(EquipmentType type);
    void OnDialogClosedAfterStatChange(bool attackChanged, bool healthChanged);
    // Counts the changed numbers up from what they were when the dialog opened.
    Routine OnDialogClosedAfterUpgradeInternal(bool attackChanged, bool healthChanged);
    // Turns the hero against the drag, and brings him back to the front a second after the last one.
    void OnCharacterDisplayDrag(const PointerEvent& event);

    const EquipmentMenuUiData& GetData() const { return data; }

private:
    void OnShow() override;
    void OnHide() override;
    void OnEquipmentChanged();
    void OnUiInit();

    void UpdateUi();
    void UpdateStats();
    void FillTiles(SceneObject& parent, const std::vector<EquipmentUiItem>& items);
    void FillSlots(SceneObject& side, std::initializer_list<EquipmentCategory> categories);
    void AnimateStat(std::string_view bar, int before, int (*current)(const EquipmentMenuUiData&));
    static void AnimateStatDeltaText(Text& text, int delta);
    SceneObject& Stage() const;

    EquipmentMenuUiData data;
    Ref<SceneObject> equipmentPanel;
    Ref<SceneObject> blueprintsPanel;
    Ref<SceneObject> blueprintsTitleBar;
    Ref<SceneObject> equippedPanel;
    Ref<SceneObject> leftSide;
    Ref<SceneObject> rightSide;
    Ref<SceneObject> materialsPanel;
    Ref<SceneObject> materialsTitleBar;
    Ref<SceneObject> mergeAllButton;
    bool delayedUpdate = true; // the manager has not loaded when the tab is made
    int attackBeforeDialog = 0;
    int healthBeforeDialog = 0;
    Tween characterRotateTween; // the spring back to the front
    float characterYaw = 0;     // degrees, turned by drags
    bool firstWeaponSet = false;
};
