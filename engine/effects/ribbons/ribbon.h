// A strip along a path, whose width and colour run from its start to its end: the base of trails, lines and beams.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/effects/sprites/sprite_look.h"
#include "engine/render/drawable.h"

class Ribbon : public Drawable {
public:
    void Describe(Fields& fields) override;

    SpriteLook look;
    Color startColor;
    Color endColor;
    float startWidth = 0.5f;
    float endWidth = 0.5f;
    float widthMultiplier = 1;
    bool flat = false; // lies level instead of facing the camera

protected:
    struct PathPoint {
        Vec3 position; // in the world
        float share;   // 0 has the start's width and colour, 1 the end's
    };

    explicit Ribbon(std::string_view shape);

    void SubmitPath(RenderView& view, std::span<const PathPoint> path, float widthScale) const;
    // Rounds off or lights up a point of the path with a shape of that many widths across.
    void SubmitCap(RenderView& view, const SpriteShape& shape, PathPoint point, float widths) const;

private:
    float WidthAt(float share) const;
};
