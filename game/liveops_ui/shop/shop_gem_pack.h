// A gem pack's card, with the badge of its doubled first take.
#pragma once

#include "engine/scene/component.h"
#include "game/data/ui/shop_ui_data.h"

class ShopGemPack final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const ShopGemUiData& pack);
    void OnPressed();

private:
    std::optional<ShopGemUiData> data;
};
