// An upright bar whose "Handle" shows, and can drag, how far a scroll view has moved. 1 is the top and 0 the bottom.
#pragma once

#include "engine/ui/input/control.h"
#include "engine/ui/input/control_event.h"
#include "engine/ui/input/pointer_handlers.h"

class Scrollbar final : public Control, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;

    float GetValue() const { return value; }
    // Moves the scroll view too.
    void SetValue(float newValue);
    // For the scroll view: its position, and the share of its content that is in view. With all in view, no handle.
    void Follow(float position, float shareInView);

    ControlEvent<float> onValueChanged{*this};

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void PlaceHandle();
    // In shares of the bar's height, from its bottom.
    float HeightOf(const PointerEvent& event) const;

    Ref<RectTransform> handle;
    float value = 1;
    float handleLength = 1; // a share of the bar
    float grip = 0;         // from the handle's bottom to the pointer, as a share of the bar
};
