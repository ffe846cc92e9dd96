// Turns vector art and letters into pixels. It needs no GPU.
#pragma once

#include "engine/platform/bitmap.h"

#include <string_view>

// A glyph as distances to its edge: 128 on the edge, rising inward to 255 and falling outward to 0 over the spread.
struct GlyphField {
    static constexpr int EM = 64;     // pixels
    static constexpr int SPREAD = 13; // pixels

    int left = 0, bottom = 0; // pixels from the glyph's origin
    int width = 0, height = 0;
    std::vector<std::uint8_t> distances; // the top row first
};

// Lengths are in ems. A character that the typeface lacks gets its stand-in glyph.
class Typeface {
public:
    virtual ~Typeface() = default;

    virtual float CapHeight() = 0;
    virtual float Advance(char32_t character) = 0;
    // What to add to the first one's advance when the second follows it.
    virtual float Kerning(char32_t first, char32_t second) = 0;
    virtual GlyphField Rasterize(char32_t character) = 0;
};

class Rasterizer {
public:
    virtual ~Rasterizer() = default;

    // An installed font, by the stem of its file. Throws if there is none.
    virtual Typeface& GetTypeface(std::string_view name) = 0;
    // Premultiplied, and as wide as its proportions ask. Throws if the text is no SVG picture.
    virtual Bitmap RasterizeSvg(std::string_view svg, int height) = 0;
};
