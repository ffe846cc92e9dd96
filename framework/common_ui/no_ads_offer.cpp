/*
 * Fills the dialog at each show: it takes the controls from the bound box, puts the current offer
 * label on the buy button and starts the wait for the close button. Buying and closing both end in
 * the same hide.
 */
#include "framework/common_ui/no_ads_offer.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/common_ui/common_ui_offers.h"
#include "framework/common_ui/offer_rules.h"
#include "framework/core/ui/ui.h"
#include "framework/core/ui/ui_manager_base.h"

REGISTER_COMPONENT(NoAdsOffer);

void NoAdsOffer::Describe(Fields& fields) {
    fields.Bind("box", box);
    fields.Action("OnBuyClicked", this, &NoAdsOffer::OnBuyClicked);
    fields.Action("OnCloseClicked", this, &NoAdsOffer::OnCloseClicked);
}

void NoAdsOffer::OnShow() {
    buyButton = box->Get<Button>("BuyButton");
    buyButton->Object().Get<Text>("Text").SetText(CommonUiOffers::NoAdsLabel());
    closeButton = box->Get<CanvasGroup>("CloseButton");
    closeButton->Object().SetActive(false);
    // A wait left from an earlier show would otherwise bring the close button back too early.
    StopAllRoutines();
    StartRoutine(ShowCloseButton());
}

void NoAdsOffer::OnBuyClicked() {
    // No result is looked at: the dialog closes right after the request.
    CommonUiOffers::TakeNoAdsOffer();
    OnCloseClicked();
}

void NoAdsOffer::OnCloseClicked() {
    UiManagerBase::Main().Hide<NoAdsOffer>(false, true);
}

Routine NoAdsOffer::ShowCloseButton() {
    co_await RealSeconds(OfferRules::CLOSE_BUTTON_DELAY);
    Ui::FadeIn(*closeButton, 1, false);
}
