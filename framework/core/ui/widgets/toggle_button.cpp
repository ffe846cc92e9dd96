/*
 * Shows one of two child objects, moves the knob and the label to opposite sides and translates
 * the label, all from the single flag `on`. Clicks and outside callers both end in SetState, which
 * runs Init first, so a state may be set before Start. A locale change refreshes the label alone.
 */
#include "framework/core/ui/widgets/toggle_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/ui/animations/animated_ui_element.h"

REGISTER_COMPONENT(ToggleButton);

namespace {

// Canvas units from the edge
constexpr float KNOB_INSET = 20;
constexpr float ON_LABEL_INSET = 32;
constexpr float OFF_LABEL_INSET = 37.5f;

void PinToSide(RectTransform& rect, bool right, float inset) {
    const Vec2 anchor(right ? 1 : 0, 0.5f);
    // Read before the anchors change, so that the height put back below is the old one.
    const float y = rect.GetAnchoredPosition().y;
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition({right ? -inset : inset, y});
}

} // namespace

void ToggleButton::Init() {
    // The flag must be set before SetState, which calls Init again and would otherwise recurse
    // without end.
    if (std::exchange(initialized, true)) return;
    SetState(true);
    Object().Get<Button>().onClick.AddListener(this, &ToggleButton::Toggle);
    EventManager::AddListener<Events::Localization::LocaleChanged>(this, &ToggleButton::UpdateText);
}

void ToggleButton::SetState(bool value) {
    // A first call with false passes through the "on" state here, and the lines below then replace
    // it.
    Init();
    on = value;
    Object().Child("On").SetActive(on);
    Object().Child("Off").SetActive(!on);
    PinToSide(Object().Get<RectTransform>("Toggle"), on, KNOB_INSET);
    // The label takes the side that the knob leaves free, with an inset that depends on the state.
    PinToSide(Object().Get<RectTransform>("Text"), !on, on ? ON_LABEL_INSET : OFF_LABEL_INSET);
    UpdateText();
}

void ToggleButton::Toggle() {
    SetState(!on);
    Object().Get<AnimatedUiElement>().OnToggle();
}

void ToggleButton::UpdateText() {
    Object().Get<Text>("Text").SetText(LocalizationUtils::GetLocalizedString(
        "Velmora.Framework.CommonUI", on ? "settings-menu.on" : "settings-menu.off", on ? "ON" : "OFF"));
}
