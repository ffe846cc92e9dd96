// The special crate's panel: its prices for one and for ten, and the opens left to each guaranteed excellent piece.
#pragma once

#include "engine/scene/component.h"
#include "game/data/ui/shop_ui_data.h"

class ShopSpecialEquipmentPanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const ShopSpecialCrateUiData& crate);
    void OnX1Pressed();
    void OnX10Pressed();

private:
    std::optional<ShopSpecialCrateUiData> data;
};
