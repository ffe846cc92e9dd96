// Icons and glyphs on the GPU. Each is rasterised when it is first drawn and packed on shelves into large pages, which
// both kinds share so that they can be drawn in one call.
#pragma once

#include "engine/core/math.h"
#include "engine/platform/graphics_device.h"
#include "engine/ui/text/text_layout.h"

#include <map>
#include <tuple>

struct Icon;
struct Palette;

class CanvasAtlas final {
public:
    struct Region {
        const GpuTexture* texture = nullptr;
        Rect uv{}; // `min` is at the picture's bottom left corner
    };
    struct Glyph {
        Region region; // a distance field in the alpha channel
        Rect box{};    // ems from the glyph's origin
    };

    explicit CanvasAtlas(GraphicsDevice& device) : device(device) {}

    // Fine enough to be shown at that many pixels. One that repeats has a texture to itself.
    Region GetIcon(const Icon& icon, const Palette* palette, Vec2 pixels, bool repeats);
    const Glyph& GetGlyph(FontWeight weight, char32_t character);
    // Starts afresh if too much has piled up. No region may be in use.
    void Trim();

private:
    struct Shelf {
        GpuTexture* page = nullptr;
        PixelRect free;
    };

    Region Pack(const Bitmap& picture);
    Region Keep(const Bitmap& picture, bool repeats);
    Shelf& FindShelf(int width, int height);

    GraphicsDevice& device;
    std::vector<std::unique_ptr<GpuTexture>> textures;
    long texels = 0; // in all the textures
    Shelf unshelved; // what is left of the newest page
    std::vector<Shelf> shelves;
    std::map<std::tuple<const Icon*, const Palette*, int, bool>, Region> icons;
    std::map<std::pair<FontWeight, char32_t>, Glyph> glyphs;
};
