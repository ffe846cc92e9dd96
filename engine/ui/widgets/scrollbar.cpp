/*
 * The value has two ways in. SetValue, which drags use, reports the change so that the scroll view
 * moves; Follow takes the scroll view's state silently, so the two do not call each other in a
 * circle. Both end in PlaceHandle, which turns value and length into anchors.
 */
#include "engine/ui/widgets/scrollbar.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(Scrollbar);

namespace {
constexpr float MIN_HANDLE_LENGTH = 0.08f; // a share of the bar
}

void Scrollbar::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Bind("handle", handle);
}

void Scrollbar::SetValue(float newValue) {
    value = Math::Clamp01(newValue);
    PlaceHandle();
    onValueChanged.Fire(value);
}

void Scrollbar::Follow(float position, float shareInView) {
    value = Math::Clamp01(position);
    handleLength = Math::Clamp(shareInView, MIN_HANDLE_LENGTH, 1.0f);
    PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    grip = HeightOf(event) - handle->GetAnchorMin().y;
    // A press off the handle grips it by its middle, so the handle jumps to centre on the pointer
    // as far as the bar's ends allow.
    if (grip < 0 || grip > handleLength) grip = handleLength / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // The handle's bottom can only travel over the part that the handle leaves free. With a length
    // of 0.2, a grip of 0.1 and the pointer at 0.5, the value is 0.4 / 0.8 = 0.5. A full-length
    // handle would make the divisor 0.
    if (AnswersInput() && handleLength < 1) SetValue((HeightOf(event) - grip) / (1 - handleLength));
}

void Scrollbar::PlaceHandle() {
    const float bottom = value * (1 - handleLength);
    handle->SetAnchors({0, bottom}, {1, bottom + handleLength});
    handle->Object().SetActive(handleLength < 1);
}

float Scrollbar::HeightOf(const PointerEvent& event) const {
    const RectTransform& bar = GetRectTransform();
    return Math::InverseLerp(bar.GetRect().min.y, bar.GetRect().max.y, bar.ScreenToLocal(event.position).y);
}
