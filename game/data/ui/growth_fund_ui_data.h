// What the growth fund's screen shows, built by GrowthFundManager.
#pragma once

#include "game/data/items/item.h"
#include "game/data/liveops/fund_types.h"

#include <functional>
#include <string>
#include <vector>

// Lists the growth fund's stages and packs for its screen. Each stage pairs the level it requires
// with one item for each of three packs, and items and packs carry their own press callbacks.
NAMED_ENUM(GrowthFundItemState, LOCKED = 1, CLAIMABLE = 2, CLAIMED = 3);

struct GrowthFundStageItemUiData {
    GrowthFundItemState state = GrowthFundItemState::LOCKED;
    ItemPtr reward;
    // Empty by default, as is a pack's onPurchaseClicked; calling either unset throws
    // std::bad_function_call.
    std::function<void()> onClicked;
};

struct GrowthFundStageUiData {
    int requiredLevel = 0;
    GrowthFundStageItemUiData free;
    GrowthFundStageItemUiData normal;
    GrowthFundStageItemUiData advanced;
};

struct GrowthFundPackUiData {
    GrowthFundType type = GrowthFundType::FREE;
    std::string price;      // the offer's price label
    bool purchased = false; // the pack is owned
    std::function<void()> onPurchaseClicked;
};

struct GrowthFundUiData {
    int xp = 0;
    std::vector<GrowthFundStageUiData> stages;
    std::vector<GrowthFundPackUiData> packs;
};
