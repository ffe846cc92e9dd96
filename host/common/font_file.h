// An installed OpenType font, read with FreeType.
#pragma once

#include "engine/platform/rasterizer.h"
#include "host/common/kerning_table.h"

#include <memory>
#include <unordered_map>

class FontFile final : public Typeface {
public:
    // Looks for NAME.otf in the system's font folders. Throws if it is not there.
    explicit FontFile(std::string_view name);

    float CapHeight() override { return capHeight; }
    float Advance(char32_t character) override;
    float Kerning(char32_t first, char32_t second) override;
    GlyphField Rasterize(char32_t character) override;

private:
    float ToEms(long fontUnits) const;

    std::shared_ptr<struct FT_LibraryRec_> library; // owns the face
    struct FT_FaceRec_* face = nullptr;
    KerningTable kerningTable;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};
