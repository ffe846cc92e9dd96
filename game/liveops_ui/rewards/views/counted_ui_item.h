// The view of an item that is nothing but a count: gems, keys, energy and every kind of experience.
#pragma once

#include "game/liveops_ui/rewards/reward_ui_item.h"

class CountedUiItem final : public IRewardUiItem {
public:
    struct Kind;

    std::string GetTitle() const override;
    std::string GetDescription() const override;

private:
    void InitInternal(const Item& item) override;

    const Kind* kind = nullptr; // of the item last shown
};
