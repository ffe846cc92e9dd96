// What the daily rewards screen shows, built by DailyRewardManager.
#pragma once

#include "game/data/items/item.h"

#include <functional>
#include <vector>

// Joins the two halves of the daily rewards screen, the chests and the row of days, under
// DailyRewardUiData. Each chest carries its own claim callback, while the days share one.
NAMED_ENUM(DailyRewardChestStatus, LOCKED = 1, CLAIMABLE = 2, CLAIMED = 3);

struct DailyRewardChestItemUiData {
    ItemList rewards;
    int day = 0;
    DailyRewardChestStatus status = DailyRewardChestStatus::LOCKED;
    // Empty unless the builder sets it; test it before calling, whatever the status says.
    std::function<void()> onClaim;
};

struct DailyRewardChestsUiData {
    int currentDay = 0;
    int startDay = 0;
    int endDay = 0;
    std::vector<DailyRewardChestItemUiData> chests;
};

struct DailyRewardDaysUiData {
    bool isReady = false;
    int currentDayIndex = 0;
    std::vector<ItemList> rewardItems; // one list for each day
    std::function<void()> onClaim;
};

struct DailyRewardUiData {
    DailyRewardChestsUiData chestsUiData;
    DailyRewardDaysUiData daysUiData;
};
