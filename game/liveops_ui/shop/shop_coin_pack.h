// A coin pack's card, which offers its free take first, then the one for an ad, then its gem price.
#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "game/data/ui/shop_ui_data.h"

class ShopCoinPack final : public Component {
public:
    NESTED_ENUM(State, FREE = 0, AD = 1, GEM = 2);

    void Describe(Fields& fields) override;
    void Init(const ShopCoinUiData& pack);
    void SetState(State newState);
    void OnPressed();

private:
    std::optional<ShopCoinUiData> data;
    State state = State::GEM;
};
