/*
 * Packs square pictures into one texture and hands out their texture coordinates. The constructor
 * bakes every shape, while an icon is baked by the first GetUv that asks for it and then found in
 * a map. Pack places a picture on a shelf, a row whose rectangle shrinks from the left as it
 * fills. Nothing is ever taken out again.
 */
#include "engine/effects/sprites/sprite_atlas.h"

#include "engine/app/engine.h"
#include "engine/effects/sprites/sprite_look.h"
#include "engine/effects/sprites/sprite_shape.h"
#include "engine/platform/host.h"
#include "engine/platform/rasterizer.h"
#include "engine/ui/skin/icon.h"

namespace {

constexpr int ATLAS_PIXELS = 2048;
constexpr int ICON_PIXELS = 96;

// Centred in a clear square, whatever its proportions.
Bitmap BakeIcon(const Icon& icon) {
    // The 2 pixels keep a clear rim. An icon twice as wide as high is rasterized 47 pixels high,
    // to come out about 94 wide.
    const int height = int((ICON_PIXELS - 2) * std::min(1.0f, icon.size.y / icon.size.x));
    const Bitmap picture = Engine::GetHost().GetRasterizer().RasterizeSvg(icon.svg, height);
    const int width = std::min(picture.width, ICON_PIXELS);
    const Int2 margin = (ICON_PIXELS - Int2(width, picture.height)) / 2;
    Bitmap square{ICON_PIXELS, ICON_PIXELS, std::vector<uint8_t>(ICON_PIXELS * ICON_PIXELS * 4)};
    for (int row = 0; row < picture.height; ++row) {
        // Rows are read at the picture's full stride even when its width was cut to fit the
        // square.
        std::copy_n(&picture.pixels[row * picture.width * 4], width * 4,
                    &square.pixels[((margin.y + row) * ICON_PIXELS + margin.x) * 4]);
    }
    return square;
}

} // namespace

SpriteAtlas::SpriteAtlas(GraphicsDevice& device)
    : texture(device.CreateTexture({.width = ATLAS_PIXELS, .height = ATLAS_PIXELS}, nullptr)) {
    // All at once, while the game is loading: a large shape would cost a frame at its first use.
    for (const SpriteShape& shape : SpriteShape::All()) shapes[&shape] = Pack(shape.Bake());
}

Rect SpriteAtlas::GetUv(const SpriteLook& look) {
    if (look.icon) {
        const auto found = icons.find(look.icon);
        // The right side is evaluated first, so if Pack throws, no empty entry stays behind in the
        // map.
        return found != icons.end() ? found->second : icons[look.icon] = Pack(BakeIcon(*look.icon));
    }
    return shapes.at(look.shape);
}

Rect SpriteAtlas::Pack(const Bitmap& picture) {
    // The width serves as the height too, so the picture must be square.
    const int side = picture.width;
    PixelRect& shelf = FindShelf(side);
    texture->Write({shelf.x, shelf.y, side, side}, picture.pixels.data());

    // From texel centre to texel centre, so that no neighbour bleeds in.
    const Vec2 first = (Vec2(shelf.x, shelf.y) + 0.5f) / float(ATLAS_PIXELS);
    const Vec2 last = first + float(side - 1) / ATLAS_PIXELS;
    shelf.x += side;
    shelf.width -= side;
    // Rows run downward in the texture, so the bottom left has the larger y.
    return {{first.x, last.y}, {last.x, first.y}};
}

PixelRect& SpriteAtlas::FindShelf(int side) {
    for (PixelRect& shelf : shelves) {
        // Pictures of up to half a shelf's height are turned away, lest they waste it: a shelf 192
        // high takes sides from 97 to 192.
        if (shelf.width >= side && shelf.height >= side && shelf.height < side * 2) return shelf;
    }
    // Used-up shelves stay in the list, since the last one tells where the next begins.
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (top + side > ATLAS_PIXELS) throw std::runtime_error("The sprite atlas is full");
    return shelves.emplace_back(PixelRect{0, top, ATLAS_PIXELS, side});
}
