/*
 * Draws one picture at its object and, if asked, a fainter fill growing over it. Submit derives
 * size, opacity and angle from the time since OnEnable, skips what the view does not see, then
 * orients the quad before it pivots it, because the pivot moves along the oriented height. The
 * fill is cut from that finished quad and added second, so it lies on top.
 */
#include "engine/effects/sprites/sprite.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/effects/sprites/sprite_pass.h"
#include "engine/effects/sprites/sprite_shape.h"
#include "engine/render/render_view.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(Sprite);

namespace {

constexpr float FILL_OPACITY = 0.35f;

SpriteQuad Filled(SpriteQuad quad, float share, bool fromTheBack) {
    if (fromTheBack) {
        // Moving back by what the length loses holds the back edge still: at a share of 0.25 the
        // centre moves back by 0.75 of halfUp, and a quarter of halfUp remains.
        quad.centre -= quad.halfUp * (1 - share);
    } else {
        quad.halfRight *= share;
    }
    quad.halfUp *= share;
    quad.color.a *= FILL_OPACITY;
    return quad;
}

} // namespace

void Sprite::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("facing", facing);
    // The facing must be read first, as it decides the default stage.
    look.Describe(fields, facing == Facing::GROUND);
    fields("color", color);
    fields("size", size);
    fields("at", offset);
    fields("pivot", pivot);
    fields("angle", angle);
    fields("spin", spin);
    fields("pulse", pulse);
    fields("blink", blink);
    fields("rhythm", rhythm);
    fields("erode", erosion);
    fields("fill", fill);
    fields("fillTime", fillTime);
}

void Sprite::OnEnable() {
    Drawable::OnEnable();
    enabledAt = Time::Now();
}

void Sprite::Submit(RenderView& view) {
    const SceneObject& object = Object();
    const auto age = float(Time::Now() - enabledAt);
    const float beat = std::sin(age * rhythm * 2 * Math::PI);
    const Vec3 scale = object.WorldScale();
    // Only a billboard stands upright and takes its height from the y scale; the others take their
    // length from z.
    const Vec2 shown = size * Vec2(scale.x, facing == Facing::CAMERA ? scale.y : scale.z) * (1 + pulse * beat);

    SpriteQuad quad{.centre = object.DrawPosition() + object.Rotation() * (offset * scale),
                    .color = color.WithAlpha(color.a * (1 - blink * (0.5f - 0.5f * beat))),
                    .erosion = erosion};
    // The full diagonal leaves room for the pivot, which is applied later: a 2 by 6 sprite with a
    // pivot of 0 reaches 6.1 units from here, and the diagonal is 6.3.
    if (!view.Sees(quad.centre, glm::length(shown))) return;
    quad.Orient({view.right, view.up}, facing, object.Forward(), angle + spin * age, shown);
    quad.Pivot(pivot);

    SpritePass& pass = view.Pass<SpritePass>();
    pass.Add(look, quad);
    // A positive fillTime overrides the fixed fill, and the clamp keeps it full once the time is
    // over.
    const float share = Math::Clamp01(fillTime > 0 ? age / fillTime : fill);
    if (share <= 0) return;
    const bool isLane = pivot == 0;
    pass.Add({.shape = SpriteShape::Find(isLane ? "band" : "disc"), .stage = look.stage}, Filled(quad, share, isLane));
}
