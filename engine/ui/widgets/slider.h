// Picks a number by a press or a drag along its width. "Handle" rides at the value; the optional graphic `fill` is
// filled up to it.
#pragma once

#include "engine/ui/input/control.h"
#include "engine/ui/input/control_event.h"
#include "engine/ui/input/pointer_handlers.h"

class Graphic;

class Slider final : public Control, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;

    float GetValue() const { return value; }
    // Both keep the value within the bounds, and report it if that changes it.
    void SetValue(float newValue);
    void SetBounds(float low, float high);

    ControlEvent<float> onValueChanged{*this};

private:
    void OnEnable() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void ShowValue();

    Ref<RectTransform> handle;
    Ref<Graphic> fill;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};
