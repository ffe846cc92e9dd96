/*
 * Copies the canvas's safe area into the rectangle once, at Start; a later change of the area is
 * not followed.
 */
#include "framework/core/debug/overlays/safe_area_indicator.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(SafeAreaIndicator);

void SafeAreaIndicator::Start() {
    RectTransform& rect = Object().Get<RectTransform>();
    rect.SetAnchoredPosition(Canvas::GetSafeArea().min);
    rect.SetSize(Canvas::GetSafeArea().Size());
}
