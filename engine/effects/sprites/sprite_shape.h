// The built-in pictures of sprites, particles and ribbons. They have no colour of their own, only shades of the tint
// and white, so one shape serves every weapon. Those with a direction point up.
#pragma once

#include "engine/platform/bitmap.h"

#include <span>
#include <string_view>

class ShapeBrush;
struct DataNode;

struct SpriteShape {
    static std::span<const SpriteShape> All();
    // Null for an unknown name.
    static const SpriteShape* Find(std::string_view name);

    // In the channels that data/shaders/sprite.glsl reads.
    Bitmap Bake() const;

    std::string_view name;
    int pixels; // across; as many as it usually covers on the screen
    void (*paint)(ShapeBrush&);
    // The share of its square, across, that the shape is baked over and drawn on. Painting every texel of a faint rim
    // costs a software renderer as much as the rest, so a soft shape trims it.
    float reach = 1;
};
void ReadValue(const DataNode& node, const SpriteShape*& shape);
