// The view of coins, or of hours of idle earnings.
#pragma once

#include "game/data/items/item.h"
#include "game/liveops_ui/rewards/reward_ui_item.h"

class CoinUiItem final : public IRewardUiItem {
public:
    std::string GetTitle() const override;
    std::string GetDescription() const override;

private:
    void InitInternal(const Item& item) override;

    CoinItem data{0, false};
};
