/*
 * Divides a pixel rectangle's corners by the texture size, which must not be zero: 64 of 256
 * pixels gives 0.25.
 */
#include "game/menus/effects/outlined_image.h"

#include "engine/core/format.h"
#include "framework/core/logging/v_debug.h"

REGISTER_COMPONENT(OutlinedImage);

Rect OutlinedImage::getUVs(Rect sprite, Vec2 textureSize) {
    const Rect uvs{sprite.min / textureSize, sprite.max / textureSize};
    VDebug::Log(Format("({0}, {1})", uvs.min.x, uvs.min.y), Format("({0}, {1})", uvs.max.x, uvs.max.y), uvs.min.x);
    return uvs;
}
