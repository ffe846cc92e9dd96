/*
 * Rasterises icons and glyphs on first request and remembers where each lies on the GPU. GetIcon
 * and GetGlyph look in their maps, where a null texture marks a new entry, and pass a fresh
 * picture to Pack, for a shelf on a shared page, or to Keep, for a texture of its own. Every
 * texture, pages included, comes from Keep, so texels counts them all until Trim empties
 * everything at once.
 */
#include "engine/ui/paint/canvas_atlas.h"

#include "engine/app/engine.h"
#include "engine/platform/host.h"
#include "engine/platform/rasterizer.h"
#include "engine/ui/skin/icon.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int PAGE_SIZE = 2048;
constexpr int LARGEST_PACKED = 512;
constexpr int PADDING = 2;     // clear texels between neighbours
constexpr int SHELF_STEP = 16; // shelves come in multiples of this height
// Six full pages' worth. Only Trim checks it, so the total may pass it in between.
constexpr long MAX_TEXELS = 6L * PAGE_SIZE * PAGE_SIZE;
// Raster heights grow in four steps per doubling, so an icon that changes size smoothly is not
// rasterised anew for each pixel.
constexpr float SIZES_PER_OCTAVE = 4;
// An icon seldom lies on whole pixels. Drawn a little finer than it is shown, it stays sharp wherever it lies.
constexpr float OVERSAMPLING = 1.4f;
constexpr float LARGEST_OVERSAMPLED = 320; // pixels

// For a 24 by 24 icon shown at 40 by 30, the larger ratio gives 40, oversampling 56, and the next
// step up is 64. The last line keeps the longer side within a page.
int RasterHeight(Vec2 iconSize, Vec2 pixels) {
    const float shown = iconSize.y * std::max(pixels.x / iconSize.x, pixels.y / iconSize.y);
    const float wanted = std::max({shown, std::min(shown, LARGEST_OVERSAMPLED) * OVERSAMPLING, 8.0f});
    const float stepped = std::exp2(std::ceil(std::log2(wanted) * SIZES_PER_OCTAVE) / SIZES_PER_OCTAVE);
    return Math::CeilToInt(std::min(stepped, PAGE_SIZE * std::min(iconSize.y / iconSize.x, 1.0f)));
}

} // namespace

CanvasAtlas::Region CanvasAtlas::GetIcon(const Icon& icon, const Palette* palette, Vec2 pixels, bool repeats) {
    const int height = icon.isSoft ? Math::CeilToInt(icon.size.y) : RasterHeight(icon.size, pixels);
    // The key holds addresses, so an icon or palette altered in place keeps its old picture until
    // Trim.
    Region& region = icons[{&icon, palette, height, repeats}];
    if (region.texture) return region;

    const std::string svg = palette ? icon.InPalette(*palette) : icon.svg;
    const Bitmap picture = Engine::GetHost().GetRasterizer().RasterizeSvg(svg, height);
    const bool standsAlone = repeats || icon.isSoft || std::max(picture.width, picture.height) > LARGEST_PACKED;
    return region = standsAlone ? Keep(picture, repeats) : Pack(picture);
}

// The reference points into the map, so it must not be kept across a Trim.
const CanvasAtlas::Glyph& CanvasAtlas::GetGlyph(FontWeight weight, char32_t character) {
    Glyph& glyph = glyphs[{weight, character}];
    if (glyph.region.texture) return glyph;

    const GlyphField field = GetTypeface(weight).Rasterize(character);
    Bitmap picture{field.width, field.height, {}};
    for (const std::uint8_t distance : field.distances) picture.pixels.insert(picture.pixels.end(), 4, distance);
    constexpr float EM = GlyphField::EM;
    return glyph = {Pack(picture),
                    Rect::FromSize(Vec2(field.left, field.bottom) / EM, Vec2(field.width, field.height) / EM)};
}

void CanvasAtlas::Trim() {
    if (texels <= MAX_TEXELS) return;
    icons.clear();
    glyphs.clear();
    shelves.clear();
    unshelved = {};
    textures.clear();
    texels = 0;
}

CanvasAtlas::Region CanvasAtlas::Pack(const Bitmap& picture) {
    const int width = picture.width + PADDING;
    // A picture 31 high needs 33 with its padding and gets a shelf of 48, the next multiple of 16.
    Shelf& shelf = FindShelf(width, (picture.height + PADDING + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP);
    const PixelRect area{shelf.free.x + PADDING / 2, shelf.free.y + PADDING / 2, picture.width, picture.height};
    shelf.free.x += width;
    shelf.free.width -= width;
    shelf.page->Write(area, picture.pixels.data());
    constexpr float PAGE = PAGE_SIZE;
    // v runs down the page, so the picture's bottom left corner has the larger v.
    return {shelf.page, {Vec2(area.x, area.y + area.height) / PAGE, Vec2(area.x + area.width, area.y) / PAGE}};
}

CanvasAtlas::Region CanvasAtlas::Keep(const Bitmap& picture, bool repeats) {
    const TextureSettings settings{.width = picture.width, .height = picture.height, .repeats = repeats};
    textures.push_back(device.CreateTexture(settings, picture.pixels.empty() ? nullptr : picture.pixels.data()));
    texels += long{picture.width} * picture.height;
    return {textures.back().get(), {{0, 1}, {1, 0}}};
}

CanvasAtlas::Shelf& CanvasAtlas::FindShelf(int width, int height) {
    for (Shelf& shelf : shelves)
        if (shelf.free.height == height && shelf.free.width >= width) return shelf;

    // What is left of the old page is given up, but its shelves stay in use.
    if (unshelved.free.height < height) {
        Keep({PAGE_SIZE, PAGE_SIZE, {}}, false);
        unshelved = {textures.back().get(), {0, 0, PAGE_SIZE, PAGE_SIZE}};
    }
    shelves.push_back({unshelved.page, {0, unshelved.free.y, PAGE_SIZE, height}});
    unshelved.free.y += height;
    unshelved.free.height -= height;
    return shelves.back();
}
