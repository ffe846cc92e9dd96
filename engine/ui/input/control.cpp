/*
 * Combines a control's own switch with its enabled state and the groups above it, to decide
 * whether it answers input.
 */
#include "engine/ui/input/control.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

void Control::Describe(Fields& fields) {
    fields("interactable", interactable);
}

bool Control::AnswersInput() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::EffectOn(Object()).interactable;
}

RectTransform& Control::GetRectTransform() const {
    return Object().Get<RectTransform>();
}
