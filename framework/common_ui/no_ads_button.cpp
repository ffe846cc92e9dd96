/*
 * Polls ownership and the offer at each update and switches its own object off once either rules
 * the button out.
 */
#include "framework/common_ui/no_ads_button.h"

#include "engine/scene/scene_object.h"
#include "framework/common_ui/offer_rules.h"
#include "framework/services/ads/ad_manager.h"

REGISTER_COMPONENT(NoAdsButton);

void NoAdsButton::Update() {
    purchased = AdManager::IsNoAdsOwned();
    isActive = Object().IsActiveSelf();
    if (isActive && (purchased || !OfferRules::CanOfferNoAds())) Object().SetActive(false);
}
