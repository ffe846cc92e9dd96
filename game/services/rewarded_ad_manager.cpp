/*
 * Decides at each request whether to pay out at once or to pass the request, with both callbacks,
 * to AdManager.
 */
#include "game/services/rewarded_ad_manager.h"

#include "framework/core/logging/v_debug.h"
#include "framework/services/ads/ad_manager.h"
#include "game/liveops/funds/card_fund_manager.h"

REGISTER_COMPONENT(RewardedAdManager);

void RewardedAdManager::ShowRewardedAd(const std::string& zoneName, Callback successCallback,
                                       Callback failureCallback) {
    if (!IsAdFreeRewards())
        return AdManager::ShowRewardedAd(zoneName, std::move(successCallback), std::move(failureCallback));
    VDebug::Log("Rewarded ad skipped: " + zoneName);
    // Runs before this method returns and must not be empty, since calling an empty std::function
    // throws. The failure callback goes unused on this path.
    successCallback();
}

// A running card of the card fund may grant it.
bool RewardedAdManager::IsAdFreeRewards() const {
    return CardFundManager::Instance().IsAdFreeRewards();
}
