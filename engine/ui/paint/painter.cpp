/*
 * Turns boxes, glows, icons, meshes and text into convex polygons whose corners are in target
 * pixels. Begin has to come first, since it sets the view and the target size that later calls
 * read. State calls then change the transform, tint, effects and cuts, and a Scope puts them back
 * when it ends. Whatever a drawing call builds from that state goes through AddPolygon, which
 * trims it by the cuts and hands it to the batches. Straight clip edges are thus applied here to
 * the corners, while a rounded clip or a sweep travels along as an effect.
 */
#include "engine/ui/paint/painter.h"

#include "engine/platform/rasterizer.h"
#include "engine/render/render_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint/canvas_atlas.h"
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float FAR = 1e4f;                 // pixels from an edge that is not there
constexpr Vec4 SOLID{FAR, FAR, 0, 2 * FAR}; // the shape of a box without edges
constexpr float MIN_HIDDEN_AREA = 400;      // square pixels worth three more quads
constexpr float MIN_OUTLINE = 2;            // units
constexpr float SWEEP_SLANT = 0.45f;        // x for each y
constexpr float SWEEP_HALF_WIDTH = 0.14f;   // of the way across
constexpr float FIELD_SPREAD = static_cast<float>(GlyphField::SPREAD) / GlyphField::EM; // ems
constexpr Rect WHOLE{{0, 0}, {1, 1}};

Rect Grown(Rect rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

Rect Overlap(Rect first, Rect second) {
    return {glm::max(first.min, second.min), glm::min(first.max, second.max)};
}

bool IsEmpty(Rect rect) {
    return rect.Width() <= 0 || rect.Height() <= 0;
}

Vec2 PointIn(Rect rect, Vec2 shares) {
    return rect.min + rect.Size() * shares;
}

// Anticlockwise from the bottom left.
std::array<Vec2, 4> Corners(Rect rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

// Positive on the kept side, zero on the line. Cuts are not normalised, so only the sign and the
// ratio of two results mean anything, not the distance in pixels.
float Side(Vec3 cut, Vec2 point) {
    return cut.x * point.x + cut.y * point.y + cut.z;
}

// Walks the outline edge by edge, keeping corners on the kept side and adding a point wherever an
// edge crosses the line. Sides of 3 and -1 cross at t = 3 / 4. The division cannot be by zero, as
// it is reached only when one side is negative and the other is not. `kept` must not be the
// storage behind `corners`, because it is cleared first.
void KeepSide(Vec3 cut, std::span<const CanvasVertex> corners, std::vector<CanvasVertex>& kept) {
    kept.clear();
    for (size_t index = 0; index < corners.size(); ++index) {
        const CanvasVertex &from = corners[index], &to = corners[(index + 1) % corners.size()];
        const float fromSide = Side(cut, from.place), toSide = Side(cut, to.place);
        if (fromSide >= 0) kept.push_back(from);
        if ((fromSide >= 0) == (toSide >= 0)) continue;
        const float t = fromSide / (fromSide - toSide);
        kept.push_back(
            {glm::mix(from.place, to.place, t), glm::mix(from.color, to.color, t), glm::mix(from.shape, to.shape, t)});
    }
}

} // namespace

Painter::Scope::~Scope() {
    painter.state = saved;
    // Cuts are only ever appended while a scope lives, so shortening the list to the saved count
    // restores it. Scopes must therefore end in the reverse order of their creation.
    painter.cuts.resize(saved.cutCount);
}

void Painter::Begin(RenderView& paintedView) {
    view = &paintedView;
    targetSize = {view->target.Width(), view->target.Height()};
    state = {};
    cuts.clear();
}

void Painter::Move(Vec2 offset) {
    // The offset is in the units in force, not in pixels: after a scale of 2, a move by 3 shifts
    // the origin by 6 pixels.
    state.transform[2] = state.transform * Vec3(offset, 1);
}

void Painter::Scale(Vec2 factors) {
    // The translation column stays as it is, so scaling happens about the current origin. Moving
    // before or after scaling gives different results.
    state.transform[0] *= factors.x;
    state.transform[1] *= factors.y;
}

void Painter::Transform(const glm::mat3& matrix) {
    state.transform *= matrix;
}

void Painter::Tint(Color color) {
    state.tint = state.tint * color;
}

void Painter::Cut(Vec2 from, Vec2 to) {
    const Vec2 start = ToPixels(from), run = glm::mat2(state.transform) * (to - from);
    const bool isMirrored = glm::determinant(glm::mat2(state.transform)) < 0;
    // The left-hand normal of the line, (-y, x). A mirroring transform swaps left and right on the
    // target, so there the normal is turned round to keep the same side of the shape. A line
    // running right at a height of 20 pixels gives a cut of (0, 1, -20) for a run of one pixel,
    // which keeps y >= 20.
    const Vec2 inward = isMirrored ? Vec2(run.y, -run.x) : Vec2(-run.y, run.x);
    cuts.emplace_back(inward, -glm::dot(inward, start));
    state.cutCount = cuts.size();
}

void Painter::Clip(Rect rect, float cornerRadius) {
    // The four edges run anticlockwise, which puts the inside to the left of each, as Cut expects.
    // They add to the cuts already in force.
    Cut(rect.min, rect.min + Vec2(1, 0));
    Cut(rect.max, rect.max + Vec2(0, 1));
    Cut(rect.max, rect.max - Vec2(1, 0));
    Cut(rect.min, rect.min - Vec2(0, 1));
    if (cornerRadius <= 0) return;
    const Vec2 halfSize = glm::abs(ToPixels(rect.max) - ToPixels(rect.min)) / 2.0f;
    // There is room for one rounded box, so a later rounded clip replaces an earlier one, while a
    // clip without a radius leaves it in force.
    state.effects.clipBox = {ToPixels(rect.Center()), halfSize};
    state.effects.clipRadius = std::min({cornerRadius * PixelsPerUnit(), halfSize.x, halfSize.y});
}

// Stores a line whose value at a pixel is 0 in the middle of the band and -1 or 1 at its edges.
// For a square of 100 pixels at the origin, `start` is -45, at the top left, and `end` is 100, at
// the bottom right, so the half width is 20.3. The middle runs from -65.3 to 120.3, so the band
// lies just outside the square at both ends of the progress.
void Painter::Sweep(Rect rect, float progress) {
    const Vec2 across(1, -SWEEP_SLANT);
    const float start = glm::dot(across, ToPixels({rect.min.x, rect.max.y}));
    const float end = glm::dot(across, ToPixels({rect.max.x, rect.min.y}));
    const float halfWidth = (end - start) * SWEEP_HALF_WIDTH;
    if (halfWidth != 0)
        state.effects.sweep = Vec3(across, -glm::mix(start - halfWidth, end + halfWidth, progress)) / halfWidth;
}

// Rejects a rectangle when all its corners lie on or beyond one and the same line, be it an edge
// of the target or a cut. A rectangle that passes may still turn out to be hidden, for example
// beyond a corner where two lines meet. A scale of zero also counts as unseen, which keeps the
// division in DrawBox finite.
bool Painter::Sees(Rect rect) const {
    std::array<Vec2, 4> corners = Corners(rect);
    for (Vec2& corner : corners) corner = ToPixels(corner);
    const auto keepsAny = [&](Vec3 cut) {
        return std::ranges::any_of(corners, [cut](Vec2 corner) { return Side(cut, corner) > 0; });
    };
    const Vec3 edges[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, targetSize.x}, {0, -1, targetSize.y}};
    return PixelsPerUnit() > 0 && std::ranges::all_of(edges, keepsAny) && std::ranges::all_of(cuts, keepsAny);
}

void Painter::DrawBox(const BoxShape& box) {
    if (IsEmpty(box.rect) || !Sees(box.rect)) return;
    const float pixel = 1 / PixelsPerUnit();
    const Rect all = Grown(box.rect, pixel);
    const float cornerRadius = std::min({box.radius, box.rect.Width() / 2, box.rect.Height() / 2});
    // The largest plain rectangle that surely misses the line. A rounded corner bends in by about
    // 0.29 of its radius along each axis, so a third of the radius clears it. With a line of 2, a
    // radius of 12 and a pixel of 1 unit, the hole starts 7 units inside the edge.
    const Rect hollow = Grown(box.rect, -(box.line + cornerRadius / 3 + pixel));
    const Rect hole = Overlap(box.line > 0 ? hollow : box.hidden, all);
    if (IsEmpty(hole) || hole.Width() * hole.Height() < MIN_HIDDEN_AREA * pixel * pixel) return AddBoxPart(box, all);

    // Four strips around the hole: the lower and upper ones take the full width, the other two
    // only the hole's height. They meet without overlapping, so a translucent box is not blended
    // twice.
    AddBoxPart(box, {all.min, {all.max.x, hole.min.y}});
    AddBoxPart(box, {{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
    AddBoxPart(box, {{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}});
    AddBoxPart(box, {{all.min.x, hole.max.y}, all.max});
}

void Painter::DrawGlow(Rect rect, Color color) {
    if (Sees(rect)) AddQuad({CanvasMode::GLOW, nullptr, Vec4(FAR)}, rect, {{-1, -1}, {1, 1}}, color, color);
}

void Painter::DrawRays(Rect rect, Color color, int count, float angle) {
    if (!Sees(rect)) return;
    // Rays and gaps share the full turn: 8 rays are 22.5 degrees wide each and start 45 degrees
    // apart.
    const float width = Math::PI / static_cast<float>(count); // radians, of a ray and of a gap
    // The distance in pixels from one corner of a ray's outer end to the ray's opposite side.
    // Interpolated from 0 at the centre, it tells each pixel how far it lies from both straight
    // sides.
    const float tipWidth = std::sin(width) * std::min(rect.Width(), rect.Height()) / 2 * PixelsPerUnit();
    const auto corner = [&](Vec2 uv, Vec2 toEdges) {
        return CanvasVertex{{ToPixels(PointIn(rect, uv / 2.0f + 0.5f)), uv}, Shade(color), {toEdges - 0.5f, 0, 0}};
    };
    const auto toward = [](float radians) { return Vec2(std::cos(radians), std::sin(radians)); };
    for (int ray = 0; ray < count; ++ray) {
        const float start = angle * Math::DEG_TO_RAD + 2 * width * static_cast<float>(ray);
        AddPolygon({CanvasMode::GLOW}, std::array{corner({0, 0}, {0, 0}), corner(toward(start), {0, tipWidth}),
                                                  corner(toward(start + width), {tipWidth, 0})});
    }
}

void Painter::DrawIcon(const IconBrush& brush, Rect rect, Color color, Rect uv) {
    if (IsEmpty(rect) || !Sees(rect)) return;
    Rect region = WHOLE;
    // Has to be read before greyscale is switched off below, because the fill takes the flag from
    // the state.
    const Fill fill = IconFill(brush, region);
    // The fill greys the picture, and the colour then tints that.
    const Scope scope(*this);
    state.greyscale = false;
    AddQuad(fill, rect, {PointIn(region, uv.min), PointIn(region, uv.max)}, color, color);
}

void Painter::DrawTexture(const GpuTexture& texture, Rect rect, Color color) {
    AddQuad({CanvasMode::PICTURE, &texture, {state.greyscale, 0, 0, 0}}, rect, WHOLE, color, color);
}

void Painter::DrawSprite(const GpuTexture& texture, const std::array<Vec2, 4>& points, Rect uv, Color color,
                         Vec3 look) {
    const std::array<Vec2, 4> uvs = Corners(uv);
    std::array<CanvasVertex, 4> corners;
    for (size_t index = 0; index < corners.size(); ++index)
        corners[index] = {{ToPixels(points[index]), uvs[index]}, Shade(color), {look, 0}};
    AddPolygon({CanvasMode::SPRITE, &texture}, corners);
}

void Painter::DrawMesh(const IconBrush& brush, std::span<const MeshVertex> vertices, std::span<const int> triangles) {
    Rect region = WHOLE;
    const Fill fill = IconFill(brush, region);
    const auto corner = [&](size_t index) {
        const MeshVertex& vertex = vertices[static_cast<size_t>(triangles[index])];
        return CanvasVertex{{ToPixels(vertex.position), PointIn(region, vertex.uv)}, Shade(vertex.color), fill.shape};
    };
    // Takes the indices in threes and ignores an incomplete last group, so 7 indices give two
    // triangles.
    for (size_t first = 0; first + 2 < triangles.size(); first += 3)
        AddPolygon(fill, std::array{corner(first), corner(first + 1), corner(first + 2)});
}

void Painter::DrawText(const TextLayout& layout, Vec2 origin, Color color, const TextLook& look) {
    // The bounds are grown by a whole text size, as outlines and drops reach beyond them.
    if (!Sees(Grown({origin + layout.bounds.min, origin + layout.bounds.max}, layout.size))) return;
    const Scope scope(*this);
    // The opacity moves into the tint, and the face colours below become opaque. Otherwise
    // outlines and glyphs with a colour of their own would not fade with the text.
    state.tint.a *= color.a;
    if (look.outline > 0) {
        const float fatten = std::max(look.outline * layout.size, MIN_OUTLINE);
        const Color ink = look.outlineColor;
        // Back to front: the drop, the outline, then the faces. Each pass covers the whole text,
        // so the outline of one glyph cannot cover the face of its neighbour.
        if (look.drop > 0) DrawGlyphs(layout, origin - Vec2(0, look.drop * layout.size), ink, ink, fatten);
        DrawGlyphs(layout, origin, ink, ink, fatten);
    }
    DrawGlyphs(layout, origin, color.WithAlpha(1), look.gradient.value_or(color).WithAlpha(1), 0);
}

Vec2 Painter::ToPixels(Vec2 point) const {
    const glm::mat3& m = state.transform;
    return {m[0].x * point.x + m[1].x * point.y + m[2].x, m[0].y * point.x + m[1].y * point.y + m[2].y};
}

// The square root of the area scale, so rotation and mirroring do not matter. Uneven scales are
// averaged: 2 by 8 gives 4.
float Painter::PixelsPerUnit() const {
    return std::sqrt(std::abs(glm::determinant(glm::mat2(state.transform))));
}

Vec4 Painter::Shade(Color color) const {
    const Color tinted = color * state.tint;
    Vec3 rgb(tinted.r, tinted.g, tinted.b);
    if (state.greyscale) rgb = Vec3(glm::dot(rgb, Vec3(0.3f, 0.59f, 0.11f)));
    const float alpha = Math::Clamp01(tinted.a);
    // Colours are premultiplied, so an alpha of 0 lets the light be added without dimming what
    // lies beneath. Opaque red at half opacity becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) when
    // additive.
    return {rgb * alpha, state.additive ? 0 : alpha};
}

Painter::Fill Painter::IconFill(const IconBrush& brush, Rect& region) {
    // Leaves `region` untouched, so callers set it to WHOLE beforehand.
    if (!brush.icon) return {CanvasMode::BOX, nullptr, SOLID};
    // Sizes step by powers of two under a scale, so that a pop-in does not rasterise a new icon in every frame.
    const float screenScale = targetSize.y / Canvas::REFERENCE_HEIGHT;
    // Rounds to the nearest power of two but never below 1: a scale of 1.3 keeps 1, 1.5 takes 2
    // and 0.5 keeps 1.
    const float zoom = std::exp2(std::max(std::round(std::log2(PixelsPerUnit() / screenScale)), 0.0f));
    const auto found = atlas.GetIcon(*brush.icon, brush.palette, brush.size * screenScale * zoom, brush.repeats);
    region = found.uv;
    return {CanvasMode::PICTURE, found.texture, {state.greyscale, brush.silhouette, 0, 0}};
}

void Painter::AddBoxPart(const BoxShape& box, Rect part) {
    if (IsEmpty(part)) return;
    const float stopY = box.rect.max.y - box.rect.Height() * box.stop;
    // Corner colours can only blend evenly across a quad, so the height where the gradient ends
    // must fall on an edge between two. For a box from 0 to 100 with a stop of 0.4, that is at 60.
    // The strict comparisons end the recursion, since both halves merely touch that height.
    if (box.stop < 1 && stopY > part.min.y && stopY < part.max.y) {
        AddBoxPart(box, {part.min, {part.max.x, stopY}});
        return AddBoxPart(box, {{part.min.x, stopY}, part.max});
    }
    const float scale = PixelsPerUnit();
    const Vec2 centre = box.rect.Center(), halfSize = box.rect.Size() / 2.0f * scale;
    const Vec4 shape(halfSize, std::min({box.radius * scale, halfSize.x, halfSize.y}),
                     box.line > 0 ? box.line * scale : FAR);
    const auto colorAt = [&](float y) {
        return Math::Lerp(box.bottom, box.top, (y - stopY) / (box.rect.max.y - stopY));
    };
    // The uv holds pixels from the centre of the whole box, not of the part, so all strips of one
    // box describe the same shape.
    AddQuad({CanvasMode::BOX, nullptr, shape}, part, {(part.min - centre) * scale, (part.max - centre) * scale},
            colorAt(part.max.y), colorAt(part.min.y));
}

// `top` and `bottom` are the colours at the height of a capital and at the baseline. Tags colour only unfattened
// glyphs.
void Painter::DrawGlyphs(const TextLayout& layout, Vec2 origin, Color top, Color bottom, float fatten) {
    constexpr float CAP_HEIGHT = 0.7f; // ems
    const float scale = PixelsPerUnit();
    for (const PlacedGlyph& placed : layout.glyphs) {
        const CanvasAtlas::Glyph& glyph = atlas.GetGlyph(layout.weight, placed.character);
        const float emPixels = placed.size * scale, spread = FIELD_SPREAD * emPixels;
        // The field knows no distance beyond its spread, so fattening stops half a pixel short of
        // it. `fatten` is in units, `fattening` in pixels.
        const float fattening = std::max(std::min(fatten * scale, spread - 0.5f), 0.0f);
        // Only as much of the field is drawn as the ink reaches.
        const Rect box = Grown(glyph.box, -std::max(spread - fattening - 1, 0.0f) / emPixels);
        const auto uvAt = [&](Vec2 ems) { return PointIn(glyph.region.uv, (ems - glyph.box.min) / glyph.box.Size()); };
        const auto colorAt = [&](float y) {
            return placed.color && fatten == 0 ? *placed.color : Math::Lerp(bottom, top, y / CAP_HEIGHT);
        };
        const Vec2 pen = origin + placed.origin;
        AddQuad({CanvasMode::GLYPH, glyph.region.texture, {2 * spread, fattening, 0, 0}},
                {pen + box.min * placed.size, pen + box.max * placed.size}, {uvAt(box.min), uvAt(box.max)},
                colorAt(box.max.y), colorAt(box.min.y));
    }
}

void Painter::AddQuad(const Fill& fill, Rect rect, Rect uv, Color top, Color bottom) {
    const std::array<Vec2, 4> points = Corners(rect), uvs = Corners(uv);
    // Corners lists the two bottom corners first, so index / 2 picks the bottom shade for 0 and 1
    // and the top one for 2 and 3.
    const Vec4 shades[] = {Shade(bottom), Shade(top)};
    std::array<CanvasVertex, 4> corners;
    for (size_t index = 0; index < corners.size(); ++index)
        corners[index] = {{ToPixels(points[index]), uvs[index]}, shades[index / 2], fill.shape};
    AddPolygon(fill, corners);
}

void Painter::AddPolygon(const Fill& fill, std::span<const CanvasVertex> corners) {
    for (const Vec3& cut : cuts) {
        if (std::ranges::all_of(corners, [cut](const CanvasVertex& each) { return Side(cut, each.place) >= 0; }))
            continue;
        // After the first cut `corners` views `polygon`, so the result goes to the other buffer
        // and the two are swapped. Writing into `polygon` directly would clear the input. A
        // polygon cut away entirely is empty here and is dropped below.
        KeepSide(cut, corners, cutPolygon);
        polygon.swap(cutPolygon);
        corners = polygon;
    }
    if (corners.size() >= 3) batches.Add(corners, fill.mode, fill.texture, state.effects);
}
