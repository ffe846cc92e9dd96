/*
 * Keeps a list of the enabled canvases, fits the root ones to the screen and paints those that
 * show. OnEnable and OnDisable maintain the list; FitAllToScreen and InDrawOrder read it. Of the
 * canvases that are asked to submit, just the first in draw order does any work, and it paints the
 * trees of all the others after its own. Positions pass through three spaces, screen pixels,
 * canvas units and world units, linked by GetUnitsPerPixel and WORLD_PER_UNIT.
 */
#include "engine/ui/canvas.h"

#include "engine/app/engine.h"
#include "engine/assets/fields.h"
#include "engine/core/app_static.h"
#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/render/render_view.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/paint/canvas_pass.h"
#include "engine/ui/paint/paint_tree.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

REGISTER_COMPONENT(Canvas);

namespace {

AppStatic<std::vector<Ref<Canvas>>> enabledCanvases;

Vec2 ScreenSize() {
    return Engine::GetHost().GetScreen().size;
}

const Canvas* FindCanvasAbove(const SceneObject& object) {
    return object.Parent() ? object.Parent()->FindInParents<Canvas>() : nullptr;
}

} // namespace

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& canvas : *enabledCanvases)
        if (canvas && canvas->SortsItself() && canvas->IsShowing()) canvases.push_back(canvas.Get());
    // Equal sort orders fall back on the object's id. The sort is not stable, so without it ties
    // could swap places between calls.
    std::ranges::sort(canvases, {}, [](Canvas* each) { return std::pair(each->GetSortOrder(), each->Object().Id()); });
    return canvases;
}

void Canvas::FitAllToScreen() {
    for (const Ref<Canvas>& canvas : *enabledCanvases)
        if (canvas) canvas->FitToScreen();
}

// Only the height counts, and it must not be zero. A screen 2560 pixels high gives 1280 / 2560 =
// 0.5, so 100 pixels are 50 units.
float Canvas::GetUnitsPerPixel() {
    return REFERENCE_HEIGHT / ScreenSize().y;
}

Rect Canvas::GetSafeArea() {
    const Rect pixels = Engine::GetHost().GetScreen().safeArea;
    return {pixels.min * GetUnitsPerPixel(), pixels.max * GetUnitsPerPixel()};
}

// The middle of the screen becomes the origin. On a screen 1280 pixels high, a point 640 pixels
// above the middle gets y = 640 * 1 * 0.03125 = 20, which is WORLD_HALF_HEIGHT.
Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) {
    return {(screenPoint - ScreenSize() / 2.0f) * (GetUnitsPerPixel() * WORLD_PER_UNIT), 0};
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) {
    return Vec2(worldPoint) / (GetUnitsPerPixel() * WORLD_PER_UNIT) + ScreenSize() / 2.0f;
}

void Canvas::Describe(Fields& fields) {
    fields("sortOrder", sortOrder);
    fields("camera", camera);
}

void Canvas::SubmitToScreen(RenderView& view) {
    // Drawables are not asked in sort order, so the lowest canvas paints them all.
    if (!SortsItself()) return;
    const std::vector<Canvas*> canvases = InDrawOrder();
    if (canvases.empty() || canvases.front() != this) return;

    Painter& painter = view.Pass<CanvasPass>().GetPainter(view);
    const Vec2 targetSize(view.target.Width(), view.target.Height());
    // From here the painter works in world units around the middle of the target. A target 1280
    // pixels high gets 1280 / 40 = 32 pixels to a unit, whatever the size of the screen.
    painter.Move(targetSize / 2.0f);
    painter.Scale(Vec2(targetSize.y / (2 * WORLD_HALF_HEIGHT)));
    for (const Canvas* canvas : canvases) PaintTree(painter, canvas->Object());
}

bool Canvas::IsRoot() const {
    return !FindCanvasAbove(Object());
}

// Tests whether an order is set, not its value: a nested canvas given order 0 also sorts itself.
bool Canvas::SortsItself() const {
    return sortOrder || IsRoot();
}

// Climbs canvas by canvas, so one disabled canvas or camera further up hides this one too.
bool Canvas::IsShowing() const {
    if (!IsActiveAndEnabled() || (camera && !camera->IsActiveAndEnabled())) return false;
    const Canvas* above = FindCanvasAbove(Object());
    return !above || above->IsShowing();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    enabledCanvases->emplace_back(this);
    // Gives a root its size at once, without waiting for the next FitAllToScreen.
    FitToScreen();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(*enabledCanvases, this);
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    auto* existing = Object().Find<RectTransform>();
    RectTransform& transform = existing ? *existing : Object().Add<RectTransform>();
    // A screen of 1080 x 1920 gives a width of 1080 * 1280 / 1920 = 720 units.
    const Vec2 size(ScreenSize().x * GetUnitsPerPixel(), REFERENCE_HEIGHT);
    if (transform.GetSize() != size) transform.SetSize(size);
    if (Object().LocalScale() != Vec3(WORLD_PER_UNIT)) Object().SetLocalScale(WORLD_PER_UNIT);
    if (Object().Position() != Vec3(0)) Object().SetPosition(Vec3(0));
}
