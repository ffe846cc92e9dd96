// A small rounded gauge centred on its object, such as the hero's health. It always faces the camera and is drawn over
// everything in the world.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

class WorldBar final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Submit(RenderView& view) override;

    float fill = 1; // 0 to 1
    Color color = Color::Hex(0x5cf06a);
    Vec2 size{2.3f, 0.38f};
};
