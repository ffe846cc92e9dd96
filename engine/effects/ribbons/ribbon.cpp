/*
 * Turns a path of points into joints for the SpritePass, each with a width and colour blended by
 * its share. Derived classes build the path and call SubmitPath, then SubmitCap for points that
 * need a picture of their own.
 */
#include "engine/effects/ribbons/ribbon.h"

#include "engine/assets/fields.h"
#include "engine/effects/sprites/sprite_pass.h"
#include "engine/effects/sprites/sprite_shape.h"
#include "engine/render/render_view.h"

Ribbon::Ribbon(std::string_view shape) {
    look.shape = SpriteShape::Find(shape);
}

void Ribbon::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("flat", flat);
    look.Describe(fields, flat);
    // The end takes on the new colour but multiplies in its own alpha, so an end that was set to
    // fade out still does. The explicit end colour is read afterwards and so wins.
    if (fields("color", startColor)) endColor = startColor.WithAlpha(startColor.a * endColor.a);
    fields("endColor", endColor);
    // An end width of 0 means a taper and is kept.
    if (fields("width", startWidth) && endWidth > 0) endWidth = startWidth;
    fields("endWidth", endWidth);
}

float Ribbon::WidthAt(float share) const {
    return Math::Lerp(startWidth, endWidth, share) * widthMultiplier;
}

void Ribbon::SubmitPath(RenderView& view, std::span<const PathPoint> path, float widthScale) const {
    if (path.size() < 2) return;
    const Vec3 normal = flat ? Math::UP : -view.forward;
    std::vector<RibbonJoint> joints;
    joints.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        // The direction runs between both neighbours, so that a bend is cut midway; an end point
        // has only one neighbour and uses itself as the other.
        const Vec3 tangent = path[i == 0 ? 0 : i - 1].position - path[std::min(i + 1, path.size() - 1)].position;
        const float share = path[i].share;
        const Vec3 halfRight = Math::Normalized(glm::cross(normal, tangent)) * (WidthAt(share) * widthScale / 2);
        // The share is reversed because 1 is the top of the picture, which belongs at the start of
        // the path.
        joints.push_back({path[i].position, halfRight, Math::Lerp(startColor, endColor, share), 1 - share});
    }
    view.Pass<SpritePass>().Add(look, joints);
}

void Ribbon::SubmitCap(RenderView& view, const SpriteShape& shape, PathPoint point, float widths) const {
    SpriteQuad quad{.centre = point.position, .color = Math::Lerp(startColor, endColor, point.share)};
    const Facing facing = flat ? Facing::GROUND : Facing::CAMERA;
    quad.Orient({view.right, view.up}, facing, Math::FORWARD, 0, Vec2(WidthAt(point.share) * widths));
    view.Pass<SpritePass>().Add({.shape = &shape, .stage = look.stage, .glow = look.glow}, quad);
}
