// The tweens of the canvas's components.

#include "engine/scene/scene_object.h"
#include "engine/tweens/tween_motion.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace {

// Makes a tween from a getter and setter pair. The target is a separate argument because a
// RectTransform is tweened on behalf of its object, while a group or graphic is its own target. T
// is deduced from both accessors and from `to`, so all three must agree exactly; a getter that
// returns a reference would not compile.
template <typename Owner, typename T>
Tween TweenMember(const Referable& target, Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T), T to,
                  float seconds) {
    // Both lambdas hold the owner by reference, so it must exist for as long as the motion runs.
    const auto read = [&owner, get] { return (owner.*get)(); };
    const auto write = [&owner, set](T value) { (owner.*set)(value); };
    return TweenProperty(target, to, seconds, read, write);
}

} // namespace

Tween Tween::Fade(CanvasGroup& group, float alpha, float seconds) {
    return TweenMember(group, group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tween::Fade(Graphic& graphic, float alpha, float seconds) {
    return TweenMember(graphic, graphic, &Graphic::GetAlpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tween::Tint(Graphic& graphic, Color to, float seconds) {
    return TweenMember(graphic, graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tween::Fill(Graphic& graphic, float amount, float seconds) {
    return TweenMember(graphic, graphic, &Graphic::GetFillAmount, &Graphic::SetFillAmount, amount, seconds);
}

Tween Tween::MoveAnchored(RectTransform& rect, Vec2 to, float seconds) {
    return TweenMember(rect.Object(), rect, &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition,
                       to, seconds);
}

Tween Tween::MoveAnchored(RectTransform& rect, Axis axis, float to, float seconds) {
    // Every axis but X selects index 1, the y of a Vec2.
    const int index = axis == Axis::X ? 0 : 1;
    const auto get = [&rect, index] { return rect.GetAnchoredPosition()[index]; };
    const auto set = [&rect, index](float value) {
        // The position is read afresh for each write and only one component changes, so a tween of
        // the other axis can run at the same time.
        Vec2 position = rect.GetAnchoredPosition();
        position[index] = value;
        rect.SetAnchoredPosition(position);
    };
    return TweenProperty(rect.Object(), to, seconds, get, set);
}

Tween Tween::SizeDelta(RectTransform& rect, Vec2 to, float seconds) {
    return TweenMember(rect.Object(), rect, &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}
