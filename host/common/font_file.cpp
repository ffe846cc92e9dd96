/*
 * Finds an installed font and takes its metrics, kerning and glyph distance fields from it. Glyphs
 * are loaded in font units, and ToEms turns these into fractions of an em. Rasterize flattens an
 * outline into straight edges and measures the distance to them from every pixel. Advances and
 * kernings are cached, fields are not. Loading a glyph replaces the one in the face's slot, so its
 * data must be used before the next load.
 */
#include "host/common/font_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* FONT_FOLDERS[] = {"/usr/share/fonts/opentype", "/usr/share/fonts", "/usr/local/share/fonts"};
constexpr int CURVE_STEPS = 8;

std::string FindFont(const std::string& fileName) {
    for (const char* folder : FONT_FOLDERS) {
        // With an error code, a folder that does not exist is passed over instead of throwing.
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing))
            if (entry.path().filename() == fileName) return entry.path();
    }
    throw std::runtime_error("the font " + fileName + " is not installed");
}

std::vector<std::uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    // Without a buffer this call only asks for the length. A font that lacks the table gives no
    // bytes.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::vector<std::uint8_t> bytes(length);
    FT_Load_Sfnt_Table(face, tag, 0, bytes.data(), &length);
    return bytes;
}

// A glyph's contours as straight edges, in pixels.
class Contours final {
public:
    Contours(FT_Outline& outline, float scale) : scale(scale) {
        static constexpr FT_Outline_Funcs STEPS = {MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
        FT_Outline_Decompose(&outline, &STEPS, this);
    }

    // Positive inside.
    float SignedDistance(glm::vec2 point) const {
        // Without edges, as for a space, the result is minus infinity, which Rasterize clamps to
        // 0.
        float nearestSquared = INFINITY;
        int winding = 0;
        for (const auto& [start, run, inverseLengthSquared] : edges) {
            const float x = point.x - start.x, y = point.y - start.y;
            // The nearest point of the edge, from 0 at its start to 1 at its end. For a run of (4,
            // 0) and a point at (6, 3) from the start, 24 / 16 is clamped to 1, leaving (2, 3) and
            // a squared distance of 13.
            const float along = std::clamp((x * run.x + y * run.y) * inverseLengthSquared, 0.0f, 1.0f);
            const float awayX = x - run.x * along, awayY = y - run.y * along;
            nearestSquared = std::min(nearestSquared, awayX * awayX + awayY * awayY);
            const bool rises = run.y > 0;
            // Counts edges that cross the point's height to its right, +1 rising and -1 falling.
            // Using >= at both ends counts a corner shared by two edges once and leaves out level
            // edges. The contour of a hole runs the other way, so the sum there is 0.
            if ((y >= 0) != (y >= run.y) && (run.x * y > run.y * x) == rises) winding += rises ? 1 : -1;
        }
        return std::sqrt(nearestSquared) * (winding != 0 ? 1.0f : -1.0f);
    }

private:
    struct Edge {
        glm::vec2 start, run;
        float inverseLengthSquared;
    };

    static Contours& Self(void* user) { return *static_cast<Contours*>(user); }
    glm::vec2 ToPixels(const FT_Vector* point) const { return glm::vec2(point->x, point->y) * scale; }

    void Line(glm::vec2 end) {
        const glm::vec2 run = end - pen;
        // An edge without length would divide by zero; the pen moves all the same.
        if (run != glm::vec2(0)) edges.push_back({pen, run, 1 / glm::dot(run, run)});
        pen = end;
    }

    void Curve(glm::vec2 first, glm::vec2 second, glm::vec2 end) {
        // Copied because Line moves the pen at each step. The last step has t = 1 and lands
        // exactly on `end`, so no gap opens.
        const glm::vec2 start = pen;
        for (int step = 1; step <= CURVE_STEPS; ++step) {
            const float t = static_cast<float>(step) / CURVE_STEPS, u = 1 - t;
            Line(u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end);
        }
    }

    static int MoveTo(const FT_Vector* to, void* user) {
        // Adds no edge, so contours stay apart; FreeType itself closes each one with a segment
        // back to its start.
        Self(user).pen = Self(user).ToPixels(to);
        return 0;
    }
    static int LineTo(const FT_Vector* to, void* user) {
        Self(user).Line(Self(user).ToPixels(to));
        return 0;
    }
    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        Contours& self = Self(user);
        // Raises the quadratic curve to the same curve as a cubic: start 0, control 3 and end 6
        // give the controls 2 and 4.
        const glm::vec2 pull = 2.0f * self.ToPixels(control), end = self.ToPixels(to);
        self.Curve((self.pen + pull) / 3.0f, (end + pull) / 3.0f, end);
        return 0;
    }
    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        Contours& self = Self(user);
        self.Curve(self.ToPixels(first), self.ToPixels(second), self.ToPixels(to));
        return 0;
    }

    float scale;
    glm::vec2 pen{0};
    std::vector<Edge> edges;
};

} // namespace

FontFile::FontFile(std::string_view name) {
    const std::string path = FindFont(std::string(name) + ".otf");
    FT_Library handle = nullptr;
    // FT_Done_FreeType also frees the faces opened from the library, so `face` is not released
    // separately, not even when this constructor throws.
    if (FT_Init_FreeType(&handle) == 0) library.reset(handle, FT_Done_FreeType);
    if (!library || FT_New_Face(handle, path.c_str(), 0, &face) != 0 || FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) != 0)
        throw std::runtime_error("cannot read the font " + path);
    // Relies on the 'H' loaded by the condition above still being in the slot: its top above the
    // baseline is the cap height.
    capHeight = ToEms(face->glyph->metrics.horiBearingY);
    kerningTable = KerningTable(ReadTable(face, TTAG_GPOS));
}

float FontFile::Advance(char32_t character) {
    const auto [known, isNew] = advances.try_emplace(character);
    if (isNew) {
        FT_Fixed advance = 0;
        // A character that the font lacks has glyph index 0 and gets the advance of the
        // missing-glyph sign.
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
        known->second = ToEms(advance);
    }
    return known->second;
}

float FontFile::Kerning(char32_t first, char32_t second) {
    // The first character fills the upper 32 bits, so "AV" and "VA" have separate entries.
    const auto [known, isNew] = kernings.try_emplace(std::uint64_t{first} << 32 | second);
    if (isNew) {
        const auto glyph = [this](char32_t character) { return static_cast<int>(FT_Get_Char_Index(face, character)); };
        known->second = ToEms(kerningTable.Find(glyph(first), glyph(second)));
    }
    return known->second;
}

GlyphField FontFile::Rasterize(char32_t character) {
    if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) return {};
    // Pixels per font unit, since ToEms divides by the units per em.
    const float scale = ToEms(GlyphField::EM);
    const auto toPixels = [scale](FT_Pos units) { return static_cast<int>(std::lround(units * scale)); };
    FT_BBox box;
    // This box encloses the control points, so it may be larger than the curves but does not cut
    // them.
    FT_Outline_Get_CBox(&face->glyph->outline, &box);

    GlyphField field;
    // SPREAD pixels are added on each side: with a spread of 4, a box from 2 to 12 starts at -2
    // and is 18 wide.
    field.left = toPixels(box.xMin) - GlyphField::SPREAD;
    field.bottom = toPixels(box.yMin) - GlyphField::SPREAD;
    field.width = toPixels(box.xMax) + GlyphField::SPREAD - field.left;
    field.height = toPixels(box.yMax) + GlyphField::SPREAD - field.bottom;

    const Contours contours(face->glyph->outline, scale);
    // Font heights grow upwards, so counting down stores the top row first.
    for (int row = field.height - 1; row >= 0; --row) {
        for (int column = 0; column < field.width; ++column) {
            const float distance = contours.SignedDistance(glm::vec2(field.left + column, field.bottom + row) + 0.5f);
            // The outline lies at 128, a point SPREAD pixels outside at 0, and one half as far
            // outside at 64. Full depth inside would be 256, hence the clamp.
            const float level = 128 + distance * 128 / GlyphField::SPREAD;
            field.distances.push_back(static_cast<std::uint8_t>(std::clamp(level, 0.0f, 255.0f)));
        }
    }
    return field;
}

float FontFile::ToEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / face->units_per_EM;
}
