/*
 * Finds the canvas group anew on each call, adding one if missing.
 */
#include "framework/core/ui/ui_element.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

CanvasGroup& UiElement::Group() const {
    CanvasGroup* group = Object().Find<CanvasGroup>();
    return group ? *group : Object().Add<CanvasGroup>();
}
