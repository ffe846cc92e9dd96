// Reports a click when the pointer is pressed and lifted on it, and sinks a little while it is held.
#pragma once

#include "engine/core/math.h"
#include "engine/tweens/tween.h"
#include "engine/ui/input/control.h"
#include "engine/ui/input/control_event.h"
#include "engine/ui/input/pointer_handlers.h"

class Button final : public Control, public PressHandler {
public:
    void Describe(Fields& fields) override;

    ControlEvent<> onClick{*this};
    float pressScale = 0.94f; // 1 keeps it still; so does a width that spans the screen

private:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    // A factor on whatever scale the object was last given by someone else.
    void SetSink(float factor);
    void SinkTo(float factor);

    float sink = 1;
    Vec3 restScale{1};
    Tween sinking;
};
