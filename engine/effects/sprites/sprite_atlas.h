// The one texture of all sprites. It starts with every shape; an icon is baked onto a shelf when it is first drawn.
#pragma once

#include "engine/core/math.h"
#include "engine/platform/graphics_device.h"

#include <map>

struct Icon;
struct SpriteLook;
struct SpriteShape;

class SpriteAtlas final {
public:
    explicit SpriteAtlas(GraphicsDevice& device);

    // From the picture's bottom left to its top right. Throws when the atlas is full.
    Rect GetUv(const SpriteLook& look);
    const GpuTexture& Texture() const { return *texture; }

private:
    Rect Pack(const Bitmap& picture);
    PixelRect& FindShelf(int side);

    std::unique_ptr<GpuTexture> texture;
    std::vector<PixelRect> shelves; // what is free of each
    std::map<const SpriteShape*, Rect> shapes;
    std::map<const Icon*, Rect> icons;
};
