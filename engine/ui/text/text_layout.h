// Turns marked-up text into placed glyphs: tags, wrapping, shrinking to fit and alignment. It needs only the font's
// measures, so it runs without a GPU.
#pragma once

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Typeface;

NAMED_ENUM(FontWeight, BLACK, BOLD);
Typeface& GetTypeface(FontWeight weight);

// All that decides where the letters go.
struct TextFormat {
    FontWeight weight = FontWeight::BLACK;
    float size = 22;           // of the em, in canvas units
    float minSize = 0;         // it shrinks down to this size to fit its area; 0 never shrinks
    float lineSpacing = 1.15f; // ems from one baseline to the next
    Vec2 align{0.5f, 0.5f};    // shares of the area, from its bottom left
    bool wraps = false;
    bool richText = true; // when false, tags are shown as they stand

    bool operator==(const TextFormat&) const = default;
};

// How the letters are inked.
struct TextLook {
    float outline = 0; // ems; at most 0.15
    float drop = 0;    // ems by which the outline is repeated lower
    Color outlineColor = Color::Hex(0x170c3c);
    std::optional<Color> gradient; // the colour at the baseline
};

struct PlacedGlyph {
    char32_t character = 0;
    Vec2 origin{0, 0}; // on the baseline, from the area's bottom left
    float size = 0;
    std::optional<Color> color; // from a tag
};

struct TextLayout {
    // With an area of no size, the text is aligned about the point (0, 0).
    static TextLayout Make(std::string_view text, const TextFormat& format, Vec2 area = {0, 0});

    std::vector<PlacedGlyph> glyphs; // without blanks
    FontWeight weight = FontWeight::BLACK;
    Rect bounds{};
    float size = 0; // after shrinking
    int lineCount = 0;
};
