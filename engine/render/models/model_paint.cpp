/*
 * Paints the marks of a mesh's cells into one bitmap, side by side, and sorts triangles by whether
 * paint can show on them. Shapes are described by distances, negative inside, which Brush turns
 * into soft-edged cover. Later layers and marks hide earlier ones, so their order matters.
 * CellPainter maps each pixel back into the mark's own space instead of moving the mark.
 * PutMarkedFirst reads the alpha of the finished bitmap, so that must be the one painted for the
 * same mesh.
 */
#include "engine/render/models/model_paint.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr int CELL_PIXELS = 256;
constexpr int BLANK_PIXELS = 2; // the least that has mipmaps
constexpr int MAX_TEXTURE_PIXELS = 4096;
constexpr float EYE_EDGE = 0.045f;
constexpr float MOUTH_EDGE = 0.035f;
constexpr float BROW_OVERHANG = 0.1f;
// Of a cell's side: how far a mark spreads in the mipmap that is sixteen times coarser, which a figure of half the size
// of a common enemy samples; a sample blends texels one and a half of that mipmap's texels away.
constexpr float MIPMAP_SPREAD = 1.5f / 16;
const Vec3 WHITE(1);
const Vec3 TONGUE = Vec3(0xff, 0x5c, 0x7a) / 255.f;

float EllipseDistance(Vec2 point, Vec2 radii) {
    // An estimate: the ellipse's equation divided by its slope, exact on the axes. With radii 2
    // and 1, the point (3, 0) has level 1.5 and slope 0.75, so 1.5 * 0.5 / 0.75 = 1. At the centre
    // the slope vanishes, and the smaller radius is used.
    const float level = glm::length(point / radii), slope = glm::length(point / (radii * radii));
    return slope < 1e-6f ? -std::min(radii.x, radii.y) : level * (level - 1) / slope;
}

float RectDistance(Vec2 point, Vec2 halfSize, float round) {
    // The box is shrunk by the rounding, which is taken off the distance again at the end. With a
    // half-size of (2, 1) and a rounding of 0.5, the point (3, 0) gives 1.5 - 0.5 = 1.
    const Vec2 outside = glm::abs(point) - halfSize + round;
    return glm::length(glm::max(outside, 0.f)) + std::min(std::max(outside.x, outside.y), 0.f) - round;
}

float SegmentDistance(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 offset = point - from, along = to - from;
    // The lower bound keeps a segment of no length from dividing by zero; the share is then 0 and
    // the distance is to its start.
    const float share = glm::dot(offset, along) / std::max(glm::dot(along, along), 1e-9f);
    return glm::length(offset - along * std::clamp(share, 0.f, 1.f));
}

float LineDistance(Vec2 point, std::span<const Vec2> line) {
    // With fewer than two points this stays infinite, and nothing is painted.
    float distance = INFINITY;
    for (std::size_t index = 1; index < line.size(); ++index)
        distance = std::min(distance, SegmentDistance(point, line[index - 1], line[index]));
    return distance;
}

float PolygonDistance(Vec2 point, std::span<const Vec2> corners) {
    bool inside = false;
    // Needs at least one corner. Starting from the last one includes the closing edge in the test.
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
        const bool spans = (to.y > point.y) != (from.y > point.y);
        // Each edge crossed to the right of the point flips the answer. An edge from (0, 0) to (2,
        // 2) is crossed at x = 1 for a point at height 1. Level edges never span, so the division
        // is not by zero.
        if (spans && point.x < to.x + (from.x - to.x) * (point.y - to.y) / (from.y - to.y)) inside = !inside;
        from = to;
    }
    // LineDistance leaves the outline open, so the closing edge is measured separately.
    const float distance =
        std::min(LineDistance(point, corners), SegmentDistance(point, corners.back(), corners.front()));
    return inside ? -distance : distance;
}

// Replaces each inner corner by points at a quarter and three quarters of the segments, and keeps
// both ends. Three points become 6.
std::vector<Vec2> CutCorners(const std::vector<Vec2>& line) {
    if (line.size() < 3) return line;
    std::vector<Vec2> smooth{line.front()};
    for (std::size_t index = 1; index < line.size(); ++index)
        for (const float share : {0.25f, 0.75f}) smooth.push_back(glm::mix(line[index - 1], line[index], share));
    smooth.push_back(line.back());
    return smooth;
}

// The direction must have length 1, or the point would be scaled as well.
Vec2 Rotated(Vec2 point, Vec2 direction) {
    return {point.x * direction.x - point.y * direction.y, point.x * direction.y + point.y * direction.x};
}

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// One pixel, on which one mark lays its layers.
struct Brush {
    glm::vec4& pixel;
    float pixelSize;
    float alpha;

    void Fill(float distance, Vec3 color) const {
        // The edge is blended over one pixel: cover is full half a pixel inside, 0.5 on the
        // outline and none half a pixel outside.
        const float cover = std::clamp(0.5f - distance / pixelSize, 0.f, 1.f) * alpha;
        // Mixing alpha along with the colour leaves the colour multiplied by it: pure red at a
        // cover of 0.5 on an empty pixel gives (0.5, 0, 0, 0.5).
        if (cover > 0) pixel = glm::mix(pixel, glm::vec4(color, 1), cover);
    }
};

void PaintEye(const Brush& brush, const PaintMark& eye, Vec2 point, bool mirrored) {
    // Dividing by the hypotenuse turns the height above a slanting lid into the distance from it.
    // Without a lid it is minus infinity, so the larger of the two distances below is that of the
    // ball.
    const float ball = EllipseDistance(point, eye.size);
    const float aboveLid =
        eye.lid ? (point.y - *eye.lid * eye.size.y - eye.slant * point.x) / std::hypot(1.f, eye.slant) : -INFINITY;
    const float open = std::max(ball, aboveLid);
    // Ink goes on first and wider, so that the eye's own colour leaves just a rim of it.
    brush.Fill(open - (eye.edge > 0 ? eye.edge : EYE_EDGE), MODEL_INK);
    brush.Fill(open, eye.color);
    if (eye.pupil > 0) {
        // Eyes of a pair look inward, and both glints are on the side of the light.
        const Vec2 fromPupil = point - Vec2(eye.at.x != 0 ? -0.16f : 0, -0.08f) * eye.size;
        const float glint = std::min(eye.size.x, eye.size.y) * 0.2f;
        // Taking the larger distance clips the pupil to the open part of the eye, so the lid
        // covers it.
        brush.Fill(std::max(open, EllipseDistance(fromPupil, eye.size * eye.pupil)), MODEL_INK);
        brush.Fill(std::max(open, glm::length(fromPupil - Vec2(mirrored ? glint : -glint, glint)) - glint), WHITE);
    }
    // The lid's line is a band centred 0.04 above the lid, cut off 0.1 outside the ball. Without a
    // lid the distance is infinite and no band appears.
    brush.Fill(std::max(std::abs(aboveLid - 0.04f) - EYE_EDGE, ball - BROW_OVERHANG), MODEL_INK);
}

void PaintMouth(const Brush& brush, const PaintMark& mouth, Vec2 point) {
    const Vec2 size = mouth.size;
    // The upper lip is a parabola that meets the corners of the mouth at height 0 and sags to a
    // quarter of size.y below it in the middle.
    const float aboveLip = point.y - 0.25f * size.y * (point.x * point.x / (size.x * size.x) - 1);
    const float open = std::max(EllipseDistance(point, size), aboveLip);
    brush.Fill(open - MOUTH_EDGE, MODEL_INK);
    brush.Fill(open, mouth.color);
    // The tongue's ellipse is centred on the lowest point of the mouth, so its upper half shows.
    brush.Fill(std::max(open, EllipseDistance(point + Vec2(0, size.y), size * Vec2(0.55f, 0.38f))), TONGUE);
    const float spread = size.x * (mouth.teeth > 2 ? 0.7f : 0.5f);
    for (int tooth = 0; tooth < mouth.teeth; ++tooth) {
        // A single tooth is centred separately because the formula would divide by zero. Three
        // teeth stand at -0.7, 0 and 0.7 of size.x.
        const float centre = mouth.teeth == 1 ? 0 : glm::mix(-spread, spread, tooth / (mouth.teeth - 1.f));
        // Teeth taper from the lip to a point 0.55 of size.y below it. Three are each 0.3 of
        // size.x to either side at the lip, four 0.225.
        const float halfWidth = size.x * std::min(0.3f, 0.9f / mouth.teeth) * (1 + aboveLip / (size.y * 0.55f));
        brush.Fill(std::max(open, (std::abs(point.x - centre) - halfWidth) * 0.8f), WHITE);
    }
}

void PaintPoint(const Brush& brush, const PaintMark& mark, Vec2 point, bool mirrored) {
    float distance = 0;
    switch (mark.kind) {
    // Eyes and mouths lay their own outlines, so they skip the common edge and fill below.
    case PaintMark::Kind::EYE: return PaintEye(brush, mark, point, mirrored);
    case PaintMark::Kind::MOUTH: return PaintMouth(brush, mark, point);
    case PaintMark::Kind::OVAL: distance = EllipseDistance(point, mark.size); break;
    case PaintMark::Kind::RECT: distance = RectDistance(point, mark.size, mark.round); break;
    case PaintMark::Kind::LINE: distance = LineDistance(point, mark.points) - mark.width / 2; break;
    case PaintMark::Kind::POLY: distance = PolygonDistance(point, mark.points); break;
    }
    if (mark.edge > 0) brush.Fill(distance - mark.edge, MODEL_INK);
    brush.Fill(distance, mark.color);
}

// Painting is done while the game runs, so it skips the pixels that a mark cannot touch.
struct Reach {
    Vec2 low, high;

    Reach(const PaintMark& mark, float pixelSize) : low(-mark.size), high(mark.size) {
        // Marks with points are bounded by those points, and their size is ignored.
        if (!mark.points.empty()) low = high = mark.points.front();
        for (const Vec2& point : mark.points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        // Covers what is painted beyond the bounds: the edge, the line's width or the lid's band,
        // and the soft border of a pixel. A mark that spreads farther needs a larger margin here,
        // or it is cut off.
        const float margin = mark.edge + std::max(mark.width, BROW_OVERHANG) + pixelSize;
        low -= margin;
        high += margin;
    }

    bool Contains(Vec2 point) const {
        return point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y;
    }
};

class CellPainter {
public:
    CellPainter(int side, float halfSize)
        : side(side), halfSize(halfSize), pixelSize(2 * halfSize / side), pixels(side * side, glm::vec4(0)) {}

    void Paint(PaintMark mark) {
        // Two rounds turn a line of three points into 6 and then 12. The mark is taken by value so
        // that the mesh's own points stay as they are.
        if (mark.kind == PaintMark::Kind::LINE) mark.points = CutCorners(CutCorners(mark.points));
        for (int copy = 0; copy < mark.repeat; ++copy) {
            const Vec2 turn = Direction(360.f * copy / mark.repeat);
            PaintCopy(mark, turn, false);
            if (mark.mirror) PaintCopy(mark, turn, true);
        }
    }

    void CopyTo(Bitmap& sheet, int left) const {
        for (int index = 0; index < side * side; ++index) {
            // The sheet must be as high as the cell, since rows are copied one to one and only
            // shifted by left.
            std::uint8_t* bytes = &sheet.pixels[(index / side * sheet.width + left + index % side) * 4];
            for (int channel = 0; channel < 4; ++channel)
                bytes[channel] = static_cast<std::uint8_t>(std::lround(pixels[index][channel] * 255));
        }
    }

private:
    void PaintCopy(const PaintMark& mark, Vec2 turn, bool mirrored) {
        const Reach reach(mark, pixelSize);
        const Vec2 unrotate = Direction(-mark.rotation), flip(mirrored ? -1 : 1, 1);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // Samples the pixel's centre. With 256 pixels and a halfSize of 1, the first is at
                // 0.5 / 128 - 1 = -0.996. Row 0 is the bottom of the cell.
                const Vec2 inCell = (Vec2(x, y) + 0.5f) * pixelSize - halfSize;
                // Undoes the placement from the outside in: the repeat's turn, the mirroring, the
                // offset and the mark's own rotation. Since pixels are turned instead of the mark,
                // the second of four copies appears 90 degrees clockwise.
                const Vec2 point = Rotated(Rotated(inCell, turn) * flip - mark.at, unrotate);
                if (reach.Contains(point))
                    PaintPoint({pixels[y * side + x], pixelSize, mark.alpha}, mark, point, mirrored);
            }
    }

    int side;
    float halfSize;
    float pixelSize;
    std::vector<glm::vec4> pixels;
};

} // namespace

int PaintSlots(std::size_t cellCount) {
    // Rounds up to a power of two: 3 cells take 4 slots, and none take 1.
    return static_cast<int>(std::bit_ceil(cellCount));
}

Bitmap PaintCells(std::span<const ModelMesh::PaintCell> cells) {
    const int count = static_cast<int>(cells.size()), slots = PaintSlots(cells.size());
    // Cells are halved until the row fits. Twenty cells take 32 slots, so their side falls from
    // 256 to 128 and the sheet is 4096 wide.
    int side = cells.empty() ? BLANK_PIXELS : CELL_PIXELS;
    while (side * slots > MAX_TEXTURE_PIXELS) side /= 2;
    // Starts zeroed, so slots without a cell stay transparent.
    Bitmap sheet{side * slots, side, std::vector<std::uint8_t>(std::size_t{4} * side * side * slots)};
    for (int index = 0; index < count; ++index) {
        CellPainter painter(side, cells[index].halfSize);
        for (const PaintMark& mark : cells[index].marks) painter.Paint(mark);
        painter.CopyTo(sheet, index * side);
    }
    return sheet;
}

int PutMarkedFirst(const ModelMesh& mesh, const Bitmap& paint, std::vector<std::uint32_t>& indices) {
    // Summed counts of the texels that hold paint, for any rectangle's count in four look-ups.
    const int width = paint.width, height = paint.height;
    // The extra row and column of zeros spare the sums a special case at the edges.
    std::vector<int> counts(std::size_t(width + 1) * (height + 1), 0);
    const auto count = [&](int x, int y) -> int& { return counts[std::size_t(y) * (width + 1) + x]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            count(x + 1, y + 1) = (paint.pixels[(std::size_t(y) * width + x) * 4 + 3] > 0) + count(x, y + 1) +
                                  count(x + 1, y) - count(x, y);
    // A full cell of 256 pixels gives 24 texels.
    const float spread = MIPMAP_SPREAD * height;
    const auto isMarked = [&](const std::uint32_t* corner) {
        Vec2 low(INFINITY), high(-INFINITY);
        for (int index = 0; index < 3; ++index) {
            // Cells are as wide as the sheet is high, so the height scales both axes: 2.5 cells
            // across is texel 640.
            const Vec2 texel = mesh.vertices[corner[index]].paintAt * float(height);
            low = glm::min(low, texel);
            high = glm::max(high, texel);
        }
        // Clamping keeps the look-ups inside the table. The widened box may reach into a
        // neighbouring cell, which can only make a bare triangle count as marked.
        const int left = std::clamp(int(std::floor(low.x - spread)), 0, width);
        const int right = std::clamp(int(std::ceil(high.x + spread)), 0, width);
        const int bottom = std::clamp(int(std::floor(low.y - spread)), 0, height);
        const int top = std::clamp(int(std::ceil(high.y + spread)), 0, height);
        return count(right, top) - count(left, top) - count(right, bottom) + count(left, bottom) > 0;
    };
    std::vector<std::uint32_t> marked, unmarked;
    for (int first = 0; first < mesh.paintedIndexCount; first += 3) {
        auto& group = isMarked(&indices[first]) ? marked : unmarked;
        group.insert(group.end(), indices.begin() + first, indices.begin() + first + 3);
    }
    // Both groups are copies, so the front of the list can be overwritten. Together they fill
    // exactly the painted range, and the indices after it stay in place.
    std::ranges::copy(unmarked, std::ranges::copy(marked, indices.begin()).out);
    return int(marked.size());
}
