// Works out where a picture lies within a larger texture.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class OutlinedImage final : public Component {
public:
    // From pixels to shares of the texture. It logs the result.
    static Rect getUVs(Rect sprite, Vec2 textureSize);
};
