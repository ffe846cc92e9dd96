// Added to every clickable AnimatedUiElement. It plays the press, and makes a tap count even when the button has shrunk
// away from under the finger.
#pragma once

#include "engine/ui/input/pointer_handlers.h"
#include "framework/core/ui/animations/animated_ui_element.h"

class AnimatedUiElement::ClickHandler final : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    AnimatedUiElement& Owner() const;
    Routine CheckClick(float distanceMoved);
};
