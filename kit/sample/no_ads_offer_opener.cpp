/*
 * Lets a scene's data name "OnPressed" as an action, which asks the main UI manager for the no-ads
 * dialog.
 */
#include "kit/sample/no_ads_offer_opener.h"

#include "engine/assets/fields.h"
#include "framework/common_ui/no_ads_offer.h"
#include "framework/core/ui/ui_manager_base.h"

REGISTER_COMPONENT(NoAdsOfferOpener);

void NoAdsOfferOpener::Describe(Fields& fields) {
    fields.Action("OnPressed", this, &NoAdsOfferOpener::OnPressed);
}

void NoAdsOfferOpener::OnPressed() {
    UiManagerBase::Main().Show<NoAdsOffer>(false, true);
}
