// The pooled tile ("equipment-item") of every piece of equipment on screen: an owned piece, an empty slot, a material,
// a placeholder of a merge or a reward. A quality's look is the palette of its name.
#pragma once

#include "engine/core/color.h"
#include "game/data/ui/equipment_ui_item.h"
#include "game/liveops_ui/rewards/reward_ui_item.h"

class EquipmentMenuItem final : public IRewardUiItem {
public:
    static Color GetQualityColor(EquipmentQuality quality);

    using IRewardUiItem::Init;
    // `large` is for the worn slots. With `addCallbacks` a press does what it should on that kind of screen.
    void Init(const EquipmentUiItem& shown, EquipmentMenuType mode, bool large, bool addCallbacks);

    const EquipmentUiItem& GetEquipmentUiItem() const { return data; }
    // Whether it stands for a place rather than for a piece.
    bool IsEmpty() const { return IsSlot() || data.itemType == EquipmentUiItemType::MERGE_SLOT; }
    std::string GetTitle() const override;
    std::string GetDescription() const override { return ""; }
    std::string GetQualityTitle() const { return data.GetQualityName(); }

    void Describe(Fields& fields) override;

private:
    void InitInternal(const Item& item) override;

    bool IsSlot() const { return data.itemType == EquipmentUiItemType::SLOT; }
    bool IsGeneric() const { return data.type == EquipmentType::UNKNOWN; }
    bool HasCategory() const { return data.category != EquipmentCategory::UNKNOWN; }

    void BindPress(EquipmentMenuType mode, bool addCallbacks);
    void ShowIcons();
    void ShowQuality();
    void ShowBadges(EquipmentMenuType mode);
    void ShowNumbers(bool large);
    void ShowMergeState();
    void SetButton(bool pressable);
    void OnMergeMenuItemPressed();

    std::string unknownEquipmentIcon;
    Color slotBackground{1, 1, 1, 1}; // the tint of an empty slot's picture
    EquipmentUiItem data;
};
