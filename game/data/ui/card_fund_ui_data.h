// What the card fund's screen shows, built by CardFundManager.
#pragma once

#include "engine/core/date_time.h"
#include "game/data/items/item.h"
#include "game/data/liveops/fund_types.h"

#include <functional>
#include <string>
#include <vector>

// Describes each fund on the card fund's screen in one record: its state, its benefits, its
// rewards, and the callbacks through which a press on purchase or claim leaves the screen.
NAMED_ENUM(CardFundState, NOT_ACTIVE = 0, CLAIMABLE = 1, CLAIMED = 2);

struct CardFundBenefitItemUiData {
    CardFundBenefitType type = CardFundBenefitType::PATROL_EARNINGS_FACTOR;
    int value = 0;
};

struct CardFundItemUiData {
    CardFundType type = CardFundType::MONTHLY;
    bool isPurchased = false; // the fund is active
    // Kept apart from isPurchased, because an active fund can be either CLAIMABLE or CLAIMED.
    CardFundState state = CardFundState::NOT_ACTIVE;
    DateTime endDateTime;
    std::vector<CardFundBenefitItemUiData> benefits;
    ItemPtr purchaseReward;
    ItemPtr dailyReward;
    ItemPtr currentReward;
    // This and onClaimClicked start empty, and calling an empty std::function throws.
    std::function<void()> onPurchaseClicked;
    std::function<void()> onClaimClicked;
    std::string price; // the offer's price label
};

struct CardFundUiData {
    std::vector<CardFundItemUiData> items;
};
