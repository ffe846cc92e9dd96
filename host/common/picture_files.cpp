/*
 * Converts between bitmaps in memory and picture files, with SDL surfaces in between. Both
 * encoders share one routine that collects the output in a string, and writing a PNG builds on
 * that. Reading goes the other way and brings whatever was loaded to tightly packed RGBA rows.
 */
#include "host/common/picture_files.h"

#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

constexpr int JPEG_QUALITY = 92; // of 100

// SDL takes a count lower than the one asked for as a failed write, so the full count is returned.
std::size_t AppendToString(SDL_RWops* stream, const void* items, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(items), size * count);
    return count;
}

// `save` writes a surface to a stream and gives 0 when it succeeds.
std::string Encode(const Bitmap& picture, auto save) {
    constexpr int BYTES_PER_PIXEL = 4;
    auto* pixels = const_cast<std::uint8_t*>(picture.pixels.data()); // only read
    // The surface borrows the bitmap's pixels and copies nothing, so freeing it leaves them alone.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width, picture.height, BYTES_PER_PIXEL * 8,
                                           picture.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    if (!surface || save(surface.get(), &stream) != 0)
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    return bytes;
}

} // namespace

std::string EncodePng(const Bitmap& picture) {
    // The 0 keeps the encoder from closing the stream, which lives on the stack of Encode.
    return Encode(picture, [](SDL_Surface* from, SDL_RWops* to) { return IMG_SavePNG_RW(from, to, 0); });
}

std::string EncodeJpeg(const Bitmap& picture) {
    return Encode(picture, [](SDL_Surface* from, SDL_RWops* to) { return IMG_SaveJPG_RW(from, to, 0, JPEG_QUALITY); });
}

Bitmap ReadPicture(const std::string& path) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    // A failed load passes null on, so one check below covers loading and converting.
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(fmt::format("cannot read {}: {}", path, SDL_GetError()));
    constexpr int BYTES_PER_PIXEL = 4;
    const int rowBytes = rgba->w * BYTES_PER_PIXEL;
    Bitmap picture{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t(rowBytes) * rgba->h)};
    // SDL may pad its rows: three pixels fill 12 bytes, yet the pitch can be larger. Copying row
    // by row drops the padding.
    for (int row = 0; row < rgba->h; ++row)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(row) * rgba->pitch, rowBytes,
                    picture.pixels.begin() + std::ptrdiff_t(row) * rowBytes);
    return picture;
}

void WritePng(const std::string& path, const Bitmap& picture) {
    std::ofstream file(path, std::ios::binary);
    // Flushing first brings a late failure, such as a full disk, into the check.
    if (!(file << EncodePng(picture) << std::flush)) throw std::runtime_error("cannot write " + path);
}
