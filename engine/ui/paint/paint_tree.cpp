/*
 * Walks a canvas depth first and paints each object's graphics before its children, so that
 * children lie over their parents. PaintTree starts from the canvas's world pose and PaintObject
 * adds each child's local one, inside a scope that keeps its transform and mask from reaching the
 * siblings. The effect of canvas groups is handed down as an argument.
 */
#include "engine/ui/paint/paint_tree.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shine.h"

namespace {

// A pose as it is seen from the front.
glm::mat3 Flatten(Vec3 position, Quat rotation, Vec3 scale) {
    // Only x and y of the turned axes are kept: a turn of 60 degrees about y halves the width.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec3(Vec2(axes[0]) * scale.x, 0), Vec3(Vec2(axes[1]) * scale.y, 0), Vec3(Vec2(position), 1)};
}

template <class T>
const T* FindEnabled(const SceneObject& object) {
    const T* component = object.Find<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

void PaintGraphics(Painter& painter, const SceneObject& object, Rect rect, float alpha) {
    // The scope ends before the children are visited, so the shine covers the object's own
    // graphics only.
    const Painter::Scope scope(painter);
    painter.SetOpacity(alpha);
    if (const auto* shine = FindEnabled<Shine>(object)) {
        if (const std::optional<float> progress = shine->GetProgress()) painter.Sweep(rect, *progress);
    }
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsEnabled()) graphic->Paint(painter, rect);
    }
}

bool IsPaintedWithParent(const SceneObject& object) {
    if (!object.IsActiveSelf() || object.LocalScale().x == 0 || object.LocalScale().y == 0) return false;
    const auto* canvas = object.Find<Canvas>();
    // A canvas that sorts itself is left out of its parent's walk, and a disabled one hides all
    // below it.
    return !canvas || (canvas->IsEnabled() && !canvas->SortsItself());
}

void PaintObject(Painter& painter, const SceneObject& object, CanvasGroup::Effect effect) {
    const auto* transform = object.Find<RectTransform>();
    const Rect rect = transform ? transform->GetRect() : Rect{};
    // Children are visited even at zero alpha, as their own groups have a say in the effect.
    if (effect.alpha > 0) PaintGraphics(painter, object, rect, effect.alpha);
    // The clip comes after the object's own graphics, which it leaves uncut, and lasts until the
    // caller's scope ends.
    if (const auto* mask = FindEnabled<Mask>(object)) painter.Clip(rect, mask->cornerRadius);

    for (const SceneObject* child : object.Children()) {
        if (!IsPaintedWithParent(*child)) continue;
        const Painter::Scope scope(painter);
        painter.Transform(Flatten(child->LocalPosition(), child->LocalRotation(), child->LocalScale()));
        const auto* group = child->Find<CanvasGroup>();
        PaintObject(painter, *child, group ? group->Apply(effect) : effect);
    }
}

} // namespace

void PaintTree(Painter& painter, const SceneObject& canvas) {
    const Painter::Scope scope(painter);
    painter.Transform(Flatten(canvas.Position(), canvas.Rotation(), canvas.WorldScale()));
    PaintObject(painter, canvas, CanvasGroup::EffectOn(canvas));
}
