// The view of the blueprints of one category of equipment, or of a category that is still to be drawn.
#pragma once

#include "game/data/equipment/equipment_types.h"
#include "game/liveops_ui/rewards/reward_ui_item.h"

class EquipmentBlueprintUiItem final : public IRewardUiItem {
public:
    static std::string CategoryToLocalizedName(EquipmentCategory category);

    using IRewardUiItem::Init;
    void Init(EquipmentCategory shown, int count);
    std::string GetTitle() const override;
    std::string GetDescription() const override;

private:
    void InitInternal(const Item& item) override;

    EquipmentCategory category = EquipmentCategory::UNKNOWN;
};
