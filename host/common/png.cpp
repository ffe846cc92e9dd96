/*
 * Saves a bitmap as a PNG file through a temporary SDL surface.
 */
#include "host/common/png.h"

#include <SDL2/SDL_image.h>

#include <memory>
#include <stdexcept>

void WritePng(const std::string& path, const Bitmap& picture) {
    constexpr int BYTES_PER_PIXEL = 4;
    auto* pixels = const_cast<std::uint8_t*>(picture.pixels.data()); // only read
    // The surface points at the bitmap's own pixels, so it must not outlive the bitmap. Freeing it
    // does not free them.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width, picture.height, BYTES_PER_PIXEL * 8,
                                           picture.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}
