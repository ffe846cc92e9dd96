// The dialog of one owned piece: its name, tile, quality, level, the stat that it adds and the price of its next level.
// It wears or takes off the piece, upgrades it by one level or by all that can be paid, and opens the recycle dialog.
// Every change goes through EquipmentManager; when it closes, the tab counts up the numbers that changed meanwhile.
#pragma once

#include "engine/core/math.h"
#include "framework/core/ui/ui_element.h"
#include "game/data/ui/equipment_ui_item.h"

#include <array>
#include <cstdint>

class Shine;

class EquipmentDialog final : public UiElement, public ShownWith<EquipmentUiItem> {
public:
    static constexpr float SCALE = 1.25f; // of the piece's tile

    void Describe(Fields& fields) override;
    void OnShow(const EquipmentUiItem& shown) override;

    void OnClosePressed() { HideEquipmentDialog(); }
    void OnBackgroundPressed() { HideEquipmentDialog(); }
    void OnRecyclePressed();
    void OnEquipPressed();
    void OnUpgradePressed() { Upgrade(false); }
    void OnUpgradeMaxPressed() { Upgrade(true); }

    const EquipmentUiItem& GetData() const { return data; }
    // Shown, and not yet closed.
    bool IsOpen() const { return open; }

private:
    void OnDisable() override;
    void UpdateIfActive();
    // Without `updateFunctionNumber` the stat keeps its text, for a count-up that is under way.
    void UpdateUi(bool updateFunctionNumber);
    void ShowPrice();
    void Upgrade(bool max);
    void MarkStat();
    void PlayUpgradeAnimation();
    void HideEquipmentDialog();
    SceneObject& Panel() const;

    std::array<std::string, 6> qualityIcons; // a badge for each quality
    EquipmentUiItem data;
    bool initialized = false;
    bool open = false; // from a show to the end of the hide
    Vec2 initialFillSizeDelta;
    bool attackUpgraded = false;
    bool healthUpgraded = false;
    std::int64_t lastFunctionNumber = 0;
    Ref<Shine> itemBackgroundShine;
    Ref<Shine> panelShine;
};
