/*
 * Press feedback runs through one factor, `sink`, which multiplies a remembered rest scale.
 * Pressing and lifting start a tween towards a target factor, each step of it goes through
 * SetSink, and disabling the button kills the tween and snaps the factor back to 1. Clicks are
 * reported apart from that animation.
 */
#include "engine/ui/widgets/button.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(Button);

namespace {
constexpr float SINK_DURATION = 0.08f; // seconds
}

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("onClick", onClick.action);
    fields("pressScale", pressScale);
}

void Button::OnDisable() {
    sinking.Kill();
    SetSink(1);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (AnswersInput() && GetRectTransform().GetSize().x < Canvas::REFERENCE_WIDTH) SinkTo(pressScale);
}

void Button::OnPointerUp(const PointerEvent&) {
    SinkTo(1);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AnswersInput()) onClick.Fire();
}

void Button::SetSink(float factor) {
    if (factor == sink) return;
    // A scale other than the last one written here was set by someone else, so it becomes the new
    // rest scale. If 2 is found while `sink` is 0.94, the rest is 2 and a factor of 1 gives 2
    // again.
    if (Object().LocalScale() != restScale * sink) restScale = Object().LocalScale();
    sink = factor;
    Object().SetLocalScale(restScale * sink);
}

void Button::SinkTo(float factor) {
    sinking.Kill();
    if (factor == sink) return;
    sinking = Tween::Value(*this, sink, factor, SINK_DURATION, [this](float value) { SetSink(value); }).RealTime();
}
