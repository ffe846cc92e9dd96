/*
 * Turns pointer events into the owner's press animation and makes up for clicks that the button
 * itself missed. A press clears `buttonClickHandled`, the button's own click sets it, and one
 * frame after the release CheckClick fires the click if it is still clear.
 */
#include "framework/core/ui/animations/click_handler.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/audio/audio_manager.h"

namespace {
constexpr float MAX_TAP_DISTANCE = 5; // screen pixels
}

void AnimatedUiElement::ClickHandler::OnPointerDown(const PointerEvent&) {
    AnimatedUiElement& owner = Owner();
    if (!owner.IsEnabled()) return;
    owner.OnHold();
    owner.buttonClickHandled = false;
    if (owner.button) {
        // Screens clear and rebind their buttons' listeners at will.
        owner.button->onClick.RemoveListeners(&owner);
        owner.button->onClick.AddListener(&owner, &AnimatedUiElement::OnButtonClick);
    }
    // A check left from the last press would read the flag just cleared and could fire a click
    // already handled.
    StopAllRoutines();
    AudioManager::Sfx().Play("click");
}

void AnimatedUiElement::ClickHandler::OnPointerUp(const PointerEvent& event) {
    AnimatedUiElement& owner = Owner();
    if (!owner.IsEnabled()) return;
    // Comes before the tests below, so a cancelled press springs back too.
    owner.OnRelease();
    if (event.cancelled || !owner.button || !owner.button->AnswersInput()) return;
    StopAllRoutines();
    StartRoutine(CheckClick(glm::distance(event.pressPosition, event.position)));
}

AnimatedUiElement& AnimatedUiElement::ClickHandler::Owner() const {
    return Object().Get<AnimatedUiElement>();
}

Routine AnimatedUiElement::ClickHandler::CheckClick(float distanceMoved) {
    // Gives the button's own click a frame to arrive and set the flag.
    co_await NextFrame();
    AnimatedUiElement& owner = Owner();
    if (!owner.button || std::exchange(owner.buttonClickHandled, true)) co_return;
    if (distanceMoved < MAX_TAP_DISTANCE) owner.button->onClick.Fire();
}
