// The one-time bonus for the first offer taken for money: from then on its rewards can be claimed, once, from the
// bonus's screen. The home screen shows that screen's button until the bonus is claimed.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/ui/first_purchase_reward_ui_data.h"

struct FirstPurchaseRewardConfig;

class FirstPurchaseRewardManager final : public Component, public Singleton<FirstPurchaseRewardManager> {
public:
    static constexpr const char* SAVE_FILE_NAME = "first-purchase-reward.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    // The shop's gift for signing up early is no purchase.
    static constexpr const char* PRE_REGISTRATION_PRODUCT_ID = "pre-registration-reward";

    FirstPurchaseRewardUiData GetUiData();
    FirstPurchaseRewardStatus GetStatus() const { return status; }
    // Equipment, then blueprints, gems and coins.
    ItemList GetRewards() const;
    // Claims the bonus when it is claimable, through the reward screen unless `quiet`.
    void OnClicked(bool quiet);
    void CheatClaim();

private:
    void Start() override;
    void Init();
    void OnPurchased(const std::string& productId);
    void SaveAndCall() const;
    void Load();
    void Save() const;

    const FirstPurchaseRewardConfig* config = nullptr;
    FirstPurchaseRewardStatus status = FirstPurchaseRewardStatus::ON_GOING;
};
