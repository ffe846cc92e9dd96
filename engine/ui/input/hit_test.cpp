/*
 * Searches the showing canvases from the top one down, and each tree in the reverse of its
 * painting order, so the first object that catches the point is the topmost.
 */
#include "engine/ui/input/hit_test.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input/canvas_walk.h"
#include "engine/ui/input/control.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace {

bool CatchesPointer(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        // A graphic counts only if it blocks input; a control counts by being enabled.
        return component->IsEnabled() && (graphic ? graphic->blocksInput : !!dynamic_cast<Control*>(component.get()));
    });
}

SceneObject* HitTree(SceneObject& object, Vec2 point) {
    const RectTransform* rect = object.Find<RectTransform>();
    const bool inside = rect && rect->ContainsScreenPoint(point);
    // Only an enabled mask rules out the whole subtree. Without one, children that reach outside
    // their parent's rectangle can still be hit.
    if (const Mask* mask = object.Find<Mask>(); mask && mask->IsEnabled() && !inside) return nullptr;

    const auto& children = object.Children();
    // Later siblings are painted over earlier ones, so they are asked first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!ShowsWithParent(**child)) continue;
        if (SceneObject* hit = HitTree(**child, point)) return hit;
    }
    // The object itself comes last, since its children lie above it. Its group is checked only
    // here, because a child's group may ignore its parents and still block input.
    return inside && CatchesPointer(object) && CanvasGroup::EffectOn(object).blocksInput ? &object : nullptr;
}

} // namespace

SceneObject* HitTest(Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = Canvas::InDrawOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (SceneObject* hit = HitTree((*canvas)->Object(), screenPoint)) return hit;
    }
    return nullptr;
}
