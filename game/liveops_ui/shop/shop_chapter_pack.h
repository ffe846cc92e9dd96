// A chapter pack's card, in the shop's carousel and on the starter pack's offer: its rewards, value badge and price.
#pragma once

#include "engine/scene/component.h"
#include "game/data/ui/shop_ui_data.h"

class ShopChapterPack final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const ShopStagePackUiData& pack);
    void OnPressed();

private:
    std::optional<ShopStagePackUiData> data;
    ItemList items;
    bool initialized = false;
};
