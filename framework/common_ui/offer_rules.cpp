/*
 * Joins the app's purchase switch with the host's offer; both must hold.
 */
#include "framework/common_ui/offer_rules.h"

#include "framework/common_ui/common_ui_offers.h"
#include "framework/core/settings/app.h"

bool OfferRules::CanOfferNoAds() {
    return App::AreIapsEnabled() && CommonUiOffers::HasNoAdsOffer();
}
