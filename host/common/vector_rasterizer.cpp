/*
 * Supplies typefaces by name and turns SVG text into bitmaps with premultiplied alpha. One shared
 * instance serves all callers and keeps each typeface once it has been asked for.
 */
#include "host/common/vector_rasterizer.h"

#include "host/common/font_file.h"

#include <SDL_image.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
void Premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        const int alpha = pixels[pixel + 3];
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * alpha + 127) / 255);
    }
}

class VectorRasterizer final : public Rasterizer {
public:
    Typeface& GetTypeface(std::string_view name) override {
        // The font is constructed only for a new name. Map entries never move, so references
        // handed out earlier stay valid.
        return typefaces.try_emplace(std::string(name), name).first->second;
    }

    Bitmap RasterizeSvg(std::string_view svg, int height) override {
        SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        // Width 0 lets the picture's own proportions set the width.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            source ? IMG_LoadSizedSVG_RW(source, 0, height) : nullptr, SDL_FreeSurface);
        if (source) SDL_RWclose(source);
        if (!surface) throw std::runtime_error(std::string("cannot rasterise the picture: ") + IMG_GetError());

        const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
        Bitmap picture{surface->w, surface->h, {pixels, pixels + surface->h * surface->pitch}};
        Premultiply(picture.pixels);
        return picture;
    }

private:
    std::map<std::string, FontFile> typefaces;
};

} // namespace

Rasterizer& SharedRasterizer() {
    static VectorRasterizer rasterizer;
    return rasterizer;
}
