/*
 * Turns the screen's safe area into canvas units and shifts a rectangle inwards by the insets on
 * the edges it is anchored to. Adjust reads the area and the scale through the static getters,
 * which others can use too.
 */
#include "framework/core/ui/safe_area_ui_element.h"

#include "engine/app/engine.h"
#include "engine/platform/host.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(SafeAreaUiElement);

namespace {
constexpr float ANDROID_NOTCHED_MARGIN_OFFSET = 0;
constexpr float NOTCHED_MARGIN_OFFSET_REFERENCE_HEIGHT = 1280;
} // namespace

void SafeAreaUiElement::Adjust() {
    const Rect safe = GetSafeArea();
    const Vec2 lowInset = safe.min * GetCanvasScale();
    Vec2 highInset = (Vec2(Engine::GetHost().GetScreen().size) - safe.max) * GetCanvasScale();
    // Skipped without an inset, where a positive offset would push the element past the edge. The
    // offset is 0 at present.
    if (highInset.y != 0) highInset.y -= GetNotchedMarginOffset();

    RectTransform& rect = Object().Get<RectTransform>();
    const Vec2 low = lowInset * Vec2(glm::equal(rect.GetAnchorMin(), Vec2(0)));
    const Vec2 high = -highInset * Vec2(glm::equal(rect.GetAnchorMax(), Vec2(1)));
    const Vec2 stretched(glm::notEqual(rect.GetAnchorMin(), rect.GetAnchorMax()));
    // For example, a top bar under a 100 pixel inset, at 0.5 units to a pixel, moves by -50.
    rect.SetAnchoredPosition(rect.GetAnchoredPosition() + (low + high) * (1.0f - stretched));
    rect.SetOffsetMin(rect.GetOffsetMin() + low * stretched);
    rect.SetOffsetMax(rect.GetOffsetMax() + high * stretched);
}

Rect SafeAreaUiElement::GetSafeArea() {
    return Engine::GetHost().GetScreen().safeArea;
}

float SafeAreaUiElement::GetCanvasScale() {
    return Canvas::GetUnitsPerPixel();
}

float SafeAreaUiElement::GetNotchedMarginOffset() {
    return Canvas::REFERENCE_HEIGHT * ANDROID_NOTCHED_MARGIN_OFFSET / NOTCHED_MARGIN_OFFSET_REFERENCE_HEIGHT;
}
