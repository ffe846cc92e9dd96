// The light that shades models. The one enabled last holds; a scene without any is lit by one with default values.
#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class KeyLight final : public Component {
public:
    // AUTO lights each pixel. Lighting only the vertices leaves angular edges between the bands of shade.
    NESTED_ENUM(RenderMode, AUTO, FORCE_VERTEX);

    static const std::vector<Ref<KeyLight>>& AllEnabled();
    // For the model shader: the direction, and in w 1 for per-vertex lighting.
    static Vec4 Uniform();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 direction = DEFAULT_DIRECTION; // toward the light, of length 1: x right, y up, z toward the viewer
    RenderMode renderMode = RenderMode::AUTO;

private:
    static constexpr Vec3 DEFAULT_DIRECTION{-0.45f, 0.65f, 0.61f};
};
