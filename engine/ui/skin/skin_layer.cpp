/*
 * Reads the layers of a skin from XML elements and draws them with the painter. The element's tag
 * picks the shape and Describe reads its fields. When painting, Area and Radius turn the layer's
 * lengths into measures of the given frame, and Paint chooses the drawing by shape. OpaqueArea
 * tells which part of a frame a filled rectangle covers, so that the layers beneath can leave it
 * out.
 */
#include "engine/ui/skin/skin_layer.h"

#include "engine/app/time.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/skin/icon.h"

#include <algorithm>
#include <cmath>

namespace {

// In the order of SkinLayer::Shape, since a tag's index is cast to that enum.
constexpr std::string_view SHAPE_TAGS[] = {"Rect", "Glow", "Rays", "Icon", "Stars"};
// The corner of an inset rectangle clears the arc from 1 - 1/sqrt(2), about 0.293 radii, so 0.3 is
// just enough.
constexpr float CORNER_DEPTH = 0.3f; // how far a round corner cuts in along its diagonal, in radii
constexpr float SOFT_EDGE = 2;       // units; more than an edge is blurred at any sensible scale

} // namespace

void ReadValue(const DataNode& node, SkinLength& length) {
    DataNode number = node;
    const bool isShare = number.text.ends_with('%');
    if (isShare) number.text.pop_back();
    const auto value = ReadAs<float>(number);
    // "40%" gives a share of 0.4 and no units; "12" gives 12 units and no share.
    length = isShare ? SkinLength{0, value / 100} : SkinLength{value, 0};
}

void ReadValue(const DataNode& node, SkinColor& color) {
    const std::string name = node.text.substr(0, node.text.find('/'));
    color.shade = Palette::FindShade(name);
    DataNode fixed = node;
    // White is neutral when SkinColor::In multiplies it with the shade. "lip/50" is read as
    // "#ffffff/50", so the opacity scales that of the palette's own shade.
    if (color.shade) fixed.text.replace(0, name.size(), "#ffffff");
    color.color = ReadColor(fixed);
}

SkinLayer::SkinLayer(const DataNode& element) {
    const auto* tag = std::ranges::find(SHAPE_TAGS, element.key);
    if (tag == std::end(SHAPE_TAGS)) element.Fail("no kind of layer \"" + element.key + '"');
    shape = static_cast<Shape>(tag - SHAPE_TAGS);
    Fields::ReadRecord(element, [this](Fields& fields) { Describe(fields); });
}

void SkinLayer::Describe(Fields& fields) {
    fields("inset", inset);
    fields("width", width);
    fields("height", height);
    fields("anchor", anchor);
    fields("offset", offset);
    fields("radius", radius);
    fields("color", colors);
    fields("stop", stop);
    fields("line", line);
    fields("count", count);
    fields("gap", gap);
    fields("spin", spin);
    fields("sizes", starSizes);
    fields("icon", icon);
    fields("mirrored", mirrored);
    // Painting takes the front colour for the top and the back one for the bottom; with a single
    // colour both are the same.
    fields.Check(colors.size() == 1 || colors.size() == 2, "expected one or two colours");
    fields.Check(count > 0 && stop > 0, "the count and the stop must be positive");
    fields.Check(icon || shape != Shape::ICON, "the layer needs an icon");
}

void SkinLayer::Paint(Painter& painter, const SkinFrame& frame, Rect hidden) const {
    const Color color = colors.front().In(frame.palette);
    switch (shape) {
    case Shape::RECT: return PaintRects(painter, frame, hidden);
    case Shape::GLOW: return painter.DrawGlow(Area(frame), color);
    case Shape::RAYS:
        return painter.DrawRays(Area(frame), color, count,
                                static_cast<float>(std::fmod(spin * Time::UnscaledNow(), 360)));
    case Shape::ICON: return PaintIcon(painter, frame);
    case Shape::STARS: return PaintStars(painter, frame);
    }
}

Rect SkinLayer::OpaqueArea(const SkinFrame& frame) const {
    const auto isOpaque = [&](const SkinColor& color) { return color.In(frame.palette).a >= 1; };
    // Several rectangles can have gaps between them, a line leaves the middle open, and a
    // translucent colour lets the layers below show through.
    if (shape != Shape::RECT || count > 1 || line > 0 || !std::ranges::all_of(colors, isOpaque)) return {};
    const Rect area = Area(frame);
    // For an area of 200 by 100 with a radius of 20, the border is 20 * 0.3 + 2 = 8, which leaves
    // 184 by 84. An area too small for its borders counts as covering nothing.
    const float border = std::min(Radius(frame), std::min(area.Width(), area.Height()) / 2) * CORNER_DEPTH + SOFT_EDGE;
    return area.Width() > 2 * border && area.Height() > 2 * border ? Rect{area.min + border, area.max - border}
                                                                   : Rect{};
}

Rect SkinLayer::Area(const SkinFrame& frame) const {
    const auto measure = [&](SkinLength x, SkinLength y) {
        return Vec2(x.Of(frame.rect.Width(), frame.unitScale), y.Of(frame.rect.Height(), frame.unitScale));
    };
    // The y axis points up, so the bottom inset moves the minimum and the top one the maximum.
    const Rect room{frame.rect.min + measure(inset.left, inset.bottom),
                    frame.rect.max - measure(inset.right, inset.top)};
    const Vec2 size(width ? width->Of(room.Width(), frame.unitScale) : room.Width(),
                    height ? height->Of(room.Height(), frame.unitScale) : room.Height());
    // The anchor shares out the room that is left over: a width of 40 in a room of 100 with an
    // anchor of 0.5 starts at 30. If the size exceeds the room, the difference is negative and the
    // area sticks out accordingly.
    return Rect::FromSize(room.min + (room.Size() - size) * anchor.min + offset * frame.unitScale, size);
}

float SkinLayer::Radius(const SkinFrame& frame) const {
    // A share refers to the shorter side of the whole box, not of this layer's area.
    if (radius) return radius->Of(std::min(frame.rect.Width(), frame.rect.Height()), frame.unitScale);
    // Subtracting the inset keeps the corners concentric with the box's: a radius of 20 with a
    // left inset of 4 gives 16. The left inset stands for all four sides here.
    return frame.radius > 0 ? std::max(frame.radius - inset.left.Of(frame.rect.Width(), frame.unitScale), 0.0f) : 0;
}

void SkinLayer::PaintRects(Painter& painter, const SkinFrame& frame, Rect hidden) const {
    const Rect area = Area(frame);
    // There is one gap fewer than rectangles, so one is added before dividing. Three in a width of
    // 100 with a gap of 5 have a pitch of 35 and are 30 wide, and the last ends at 100.
    const float spacing = gap * frame.unitScale, pitch = (area.Width() + spacing) / static_cast<float>(count);
    for (int index = 0; index < count; ++index) {
        const Vec2 corner = area.min + Vec2(pitch * static_cast<float>(index), 0);
        painter.DrawBox({.rect = Rect::FromSize(corner, {pitch - spacing, area.Height()}),
                         .top = colors.front().In(frame.palette),
                         .bottom = colors.back().In(frame.palette),
                         .radius = Radius(frame),
                         .stop = stop,
                         .line = line * frame.unitScale,
                         .hidden = hidden});
    }
}

void SkinLayer::PaintIcon(Painter& painter, const SkinFrame& frame) const {
    const Rect area = Area(frame);
    // Swapping the horizontal texture coordinates flips the picture.
    const Rect uv = mirrored ? Rect{{1, 0}, {0, 1}} : Rect{{0, 0}, {1, 1}};
    painter.DrawIcon({icon, &frame.palette, area.Size()}, area, colors.front().In(frame.palette), uv);
}

void SkinLayer::PaintStars(Painter& painter, const SkinFrame& frame) const {
    const Rect area = Area(frame);
    RandomStream random(static_cast<uint64_t>(count)); // the same sky in every frame
    for (int star = 0; star < count; ++star) {
        // The order of the random draws decides the sky: one more or one fewer would change all
        // that follow. The braces matter too, as they guarantee that x is drawn before y.
        const Vec2 centre = area.min + area.Size() * Vec2{random.Value(), random.Value()};
        const float size = random.Range(starSizes.x, starSizes.y), speed = random.Range(0.6f, 2.2f);
        // Swings between 0.4 and 1; adding the index shifts the phase from star to star.
        const float twinkle = 0.7f + 0.3f * static_cast<float>(std::sin(Time::UnscaledNow() * speed + star));
        const Color color =
            Math::Lerp(colors.front().In(frame.palette), colors.back().In(frame.palette), random.Value());
        const Rect rect{centre - size * twinkle / 2, centre + size * twinkle / 2};
        if (icon) {
            painter.DrawIcon({icon, nullptr, Vec2(starSizes.y)}, rect, color);
        } else {
            painter.DrawBox({.rect = rect, .top = color.WithAlpha(color.a * twinkle), .radius = size});
        }
    }
}
