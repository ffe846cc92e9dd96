/*
 * Presses and drags become a share of the track's width, then a number between the bounds. That
 * number goes through SetValue, which clamps it, redraws the handle and fill, and reports it if it
 * changed.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/assets/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Bind("handle", handle);
    fields("fillGraphic", fill);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("value", value);
    fields("onValueChanged", onValueChanged.action);
}

void Slider::SetValue(float newValue) {
    const float old = std::exchange(value, Math::Clamp(newValue, minValue, maxValue));
    // Redraws even when the value stays the same, because SetBounds relies on it: a value of 5
    // moves from share 0.5 to 0.25 when the bounds go from 0..10 to 0..20, and no event is fired.
    ShowValue();
    if (value != old) onValueChanged.Fire(value);
}

void Slider::SetBounds(float low, float high) {
    minValue = low;
    maxValue = high;
    SetValue(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AnswersInput()) return;
    const RectTransform& track = GetRectTransform();
    const Rect rect = track.GetRect();
    const float share = Math::InverseLerp(rect.min.x, rect.max.x, track.ScreenToLocal(event.position).x);
    SetValue(Math::Lerp(minValue, maxValue, share));
}

void Slider::ShowValue() {
    const float share = Math::InverseLerp(minValue, maxValue, value);
    handle->SetAnchors({share, 0.5f}, {share, 0.5f});
    if (fill) fill->SetFillAmount(share);
}
