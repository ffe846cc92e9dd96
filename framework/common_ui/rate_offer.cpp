/*
 * Runs the star dialog from a fresh state at each show: the stars go out, the rate button is faded
 * and locked, and the close button is hidden until its wait ends. The first star press unlocks the
 * rate button; later presses change only the rating and the stars.
 */
#include "framework/common_ui/rate_offer.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "framework/common_ui/offer_rules.h"
#include "framework/core/ui/animations/animated_ui_element.h"
#include "framework/core/ui/ui.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/core/utils/os.h"

REGISTER_COMPONENT(RateOffer);

void RateOffer::Describe(Fields& fields) {
    fields.Bind("box", box);
    fields.Action("OnStarClicked", this, &RateOffer::OnStarClicked);
    fields.Action("OnRateClicked", this, &RateOffer::OnRateClicked);
    fields.Action("OnCloseClicked", this, &RateOffer::OnCloseClicked);
}

void RateOffer::OnShow() {
    starsParent = box->Child("Stars");
    selectedRating = 0;
    for (int star = 0; star < STAR_COUNT; ++star) SetStarActive(star, false);

    rateButton = box->Get<Button>("RateButton");
    rateButtonLight = rateButton->Object().Child("LightMask");
    // The last show may have left the button at HIGH.
    rateButton->Object().Get<AnimatedUiElement>().SetImportance(AnimatedUiElement::Importance::NORMAL);
    SetRateButtonInteractable(false);
    rateButtonLight->SetActive(false);

    closeButton = box->Get<CanvasGroup>("CloseButton");
    closeButton->Object().SetActive(false);
    // Drops a wait from an earlier show, which would reveal the close button before its time.
    StopAllRoutines();
    StartRoutine(ShowCloseButton());
}

void RateOffer::OnStarClicked(int index) {
    // The third star has index 2: the rating becomes 3 and stars 0 to 2 light up.
    selectedRating = index + 1;
    for (int star = 0; star < STAR_COUNT; ++star) SetStarActive(star, star <= index);
    if (rateButton->IsInteractable()) return;
    SetRateButtonInteractable(true);
    rateButton->Object().Get<AnimatedUiElement>().SetImportance(AnimatedUiElement::Importance::HIGH);
    rateButtonLight->SetActive(true);
}

void RateOffer::OnRateClicked() {
    OnCloseClicked();
    // The rating outlives the close, since it is reset in OnShow and not on hiding.
    if (selectedRating >= LOWEST_STORE_RATING) OS::OpenRatePage(false);
}

void RateOffer::OnCloseClicked() {
    UiManagerBase::Main().Hide<RateOffer>(false, true);
}

// Until a star is chosen the button is faded, so that it does not look as if it could be pressed.
void RateOffer::SetRateButtonInteractable(bool interactable) {
    rateButton->SetInteractable(interactable);
    // The fade is optional: a button without a CanvasGroup is only locked or unlocked.
    if (auto* group = rateButton->Object().Find<CanvasGroup>())
        group->SetAlpha(interactable ? 1 : IDLE_RATE_BUTTON_ALPHA);
}

void RateOffer::SetStarActive(int index, bool active) {
    SceneObject& star = starsParent->Child(index);
    star.Child("Active").SetActive(active);
    star.Child("Inactive").SetActive(!active);
}

Routine RateOffer::ShowCloseButton() {
    co_await RealSeconds(OfferRules::CLOSE_BUTTON_DELAY);
    Ui::FadeIn(*closeButton, 1, false);
}
