// The bonus for the first offer taken: its rewards, and a button to the shop while no offer has been taken, or a claim
// button once the bonus is claimable.
#pragma once

#include "framework/core/ui/ui_element.h"
#include "game/data/ui/first_purchase_reward_ui_data.h"

class FirstPurchaseRewardMenu final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;

    void OnGoButtonClicked();
    void OnClaimButtonClicked();
    void OnBackgroundPressed();
    bool HandleBackButton() override;

private:
    void Close();

    bool initialized = false; // the reward views are in their slots
    FirstPurchaseRewardUiData data;
};
