// What the seasonal pass's screens show: snapshots that BattlePassManager builds anew for each refresh.
#pragma once

#include "engine/core/date_time.h"
#include "game/data/items/item.h"
#include "game/data/liveops/fund_types.h"

#include <functional>
#include <string>
#include <vector>

// Carries one refresh of the seasonal pass to its screens as plain records. BattlePassUiData is
// the root: it holds the stages, the packs on sale and the extra reward, and each stage groups one
// item for each of three passes. Data flows one way, and a press goes back through the callback
// stored beside the item it belongs to. The icon and the unlock dialog have small records of their
// own.
NAMED_ENUM(BattlePassItemState, LOCKED = 1, CLAIMABLE = 2, CLAIMED = 3);
// Numbered differently from BattlePassItemState: 2 is LOCKED here but CLAIMABLE there, so convert
// between the two by name, not by number.
NAMED_ENUM(BattlePassExtraRewardState, NOT_REACHED = 1, LOCKED = 2, CLAIMABLE = 3, CLAIMED = 4);

struct BattlePassPackUiData {
    BattlePassType type = BattlePassType::FREE;
    std::string name;
    std::string price; // empty, and no action or lists, for a pass that the owned one ranks at or above
    // Left empty for a pass without an action, and calling an empty std::function throws, so test
    // it first.
    std::function<void()> onPurchaseClicked;
    ItemList rewardsToClaim;
    ItemList rewardsToUnlock;
};

struct BattlePassStageItemUiData {
    BattlePassItemState state = BattlePassItemState::LOCKED;
    ItemPtr reward;
    std::function<void()> onClicked;
};

struct BattlePassStageUiData {
    BattlePassStageItemUiData free;
    BattlePassStageItemUiData basic;
    BattlePassStageItemUiData premium;
};

struct BattlePassExtraRewardUiData {
    std::string description;
    int maxAttempts = 0;
    int requiredXp = 0;
    BattlePassExtraRewardState state = BattlePassExtraRewardState::NOT_REACHED;
    int currentXp = 0;
    std::function<void()> onClicked;
    ItemPtr item;
};

struct BattlePassUiData {
    std::string description;
    std::string background; // icon name
    std::string seasonName;
    int seasonNumber = 0;
    DateTime seasonEnd;
    int level = 0;
    int currentXp = 0;
    int startXp = 0;
    int requiredXp = 0;
    std::vector<BattlePassStageUiData> stages;
    std::vector<BattlePassPackUiData> packs;
    BattlePassExtraRewardUiData extraReward;
};

struct BattlePassIconUiData {
    std::string buttonImage; // icon name
    int level = 0;
    int currentXp = 0;
    int startXp = 0;
    int requiredXp = 0;
    int seasonNum = 0;
};

struct BattlePassUnlockNowDialogUiData {
    int remainingXp = 0;
    int unlockGemPrice = 0;
};
