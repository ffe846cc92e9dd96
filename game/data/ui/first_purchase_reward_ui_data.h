// What the first-purchase reward's screen shows, built by FirstPurchaseRewardManager.
#pragma once

#include "game/data/items/item.h"

#include <functional>
#include <string>

// The numbers are stored in the reward's save file.
NAMED_ENUM(FirstPurchaseRewardStatus, ON_GOING = 1, CLAIMABLE = 2, CLAIMED = 3);

struct FirstPurchaseRewardUiData {
    std::string title;
    std::string description;
    FirstPurchaseRewardStatus status = FirstPurchaseRewardStatus::ON_GOING;
    ItemList rewards;
    std::function<void()> onClicked;
};
