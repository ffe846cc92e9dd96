/*
 * Lights the stars up to the one tapped and keeps the pop-up open for its first seconds. The
 * close, back and Rate buttons and a press on the background all go through OnCloseClicked, which
 * does nothing until the AllowClosing routine has set canClose. OnShow finds the parts again and
 * resets this state, so the same object can be shown repeatedly.
 */
#include "game/liveops_ui/offers/rate_popup.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/ui/animations/animated_ui_element.h"
#include "framework/core/ui/ui.h"
#include "framework/core/utils/os.h"
#include "framework/services/funnels/journey.h"
#include "game/menus/shell/ui_manager.h"

REGISTER_COMPONENT(RatePopup);

void RatePopup::Describe(Fields& fields) {
    fields.Action("OnStarClicked", this, &RatePopup::OnStarClicked);
    fields.Action("OnRateClicked", this, &RatePopup::OnRateClicked);
    fields.Action("OnCloseClicked", this, &RatePopup::OnCloseClicked);
}

void RatePopup::FindParts() {
    box = Object().Child("Box");
    starsParent = box->Child("Stars");
    rateButton = &box->Get<Button>("RateButton");
    rateButtonLight = rateButton->Object().Child("LightMask");
    closeButton = &box->Get<CanvasGroup>("CloseButton");
}

void RatePopup::OnShow() {
    FindParts();
    selectedRating = 0;
    // All five stars start lit although selectedRating is still 0.
    for (int index = 0; index < STAR_COUNT; ++index) SetStarActive(index, true);
    LightRateButton();
    // A fade-in left from an earlier showing must not go on working on the button that is hidden
    // here.
    Tween::KillAll(*closeButton);
    Ui::SetActive(closeButton->Object(), false);
    canClose = false;
    // Ends a countdown from an earlier showing, which would otherwise set canClose too early.
    StopAllRoutines();
    StartRoutine(AllowClosing());
}

Routine RatePopup::AllowClosing() {
    co_await RealSeconds(CLOSE_DELAY);
    canClose = true;
    Ui::FadeIn(*closeButton, 1, false);
}

void RatePopup::LightRateButton() {
    rateButton->SetInteractable(true);
    rateButton->Object().Get<AnimatedUiElement>().SetImportance(AnimatedUiElement::Importance::HIGH);
    rateButtonLight->SetActive(true);
}

void RatePopup::SetStarActive(int index, bool active) {
    SceneObject& star = *starsParent->Children().at(index);
    star.Child("Active").SetActive(active);
    star.Child("Inactive").SetActive(!active);
}

void RatePopup::OnStarClicked(int index) {
    selectedRating = index + 1;
    // The third star has index 2, so the rating is 3 and stars 0 to 2 light up.
    for (int star = 0; star < STAR_COUNT; ++star) SetStarActive(star, star <= index);
    if (!rateButton->IsInteractable()) LightRateButton();
}

// Whatever the stars say, the store's page is where the rating is given.
void RatePopup::OnRateClicked() {
    OnCloseClicked();
    OS::OpenRatePage(false);
    Journey::Send("Rate");
}

void RatePopup::OnCloseClicked() {
    if (!canClose) return;
    UiManager::Instance().Hide(*this, false, true);
}

bool RatePopup::HandleBackButton() {
    OnCloseClicked();
    return true;
}
