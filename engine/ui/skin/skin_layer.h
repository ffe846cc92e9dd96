// One layer of a skin: a shape, its place in the box and its colours.
#pragma once

#include "engine/ui/placement.h"
#include "engine/ui/skin/palette.h"

class Painter;
struct Icon;

// Units ("12") or a share of something ("40%").
struct SkinLength {
    float units = 0;
    float share = 0;

    float Of(float whole, float unitScale) const { return units * unitScale + share * whole; }
};
void ReadValue(const DataNode& node, SkinLength& length);

// A fixed colour, or a shade of the box's palette ("light", "lip/50").
struct SkinColor {
    Color color;
    Palette::Shade shade = nullptr;

    Color In(const Palette& palette) const { return shade ? palette.*shade * color : color; }
};
void ReadValue(const DataNode& node, SkinColor& color);

// The box that a skin is being painted on.
struct SkinFrame {
    Rect rect;
    const Palette& palette;
    float radius;
    float unitScale;
};

class SkinLayer final {
public:
    explicit SkinLayer(const DataNode& element);

    // `hidden` will be covered by later layers.
    void Paint(Painter& painter, const SkinFrame& frame, Rect hidden) const;
    // An area that it covers completely; empty if there is none.
    Rect OpaqueArea(const SkinFrame& frame) const;

private:
    enum class Shape { RECT, GLOW, RAYS, ICON, STARS };

    void Describe(Fields& fields);
    Rect Area(const SkinFrame& frame) const;
    float Radius(const SkinFrame& frame) const;
    void PaintRects(Painter& painter, const SkinFrame& frame, Rect hidden) const;
    void PaintIcon(Painter& painter, const SkinFrame& frame) const;
    void PaintStars(Painter& painter, const SkinFrame& frame) const;

    Shape shape = Shape::RECT;
    Margins<SkinLength> inset;
    std::optional<SkinLength> width, height; // in place of what the insets leave
    Anchors anchor;                          // where the smaller area then lies
    Vec2 offset{0, 0};
    std::optional<SkinLength> radius;
    std::vector<SkinColor> colors{SkinColor{}}; // one, or the top's and the bottom's
    float stop = 1;
    float line = 0;
    int count = 1;  // of rectangles side by side, of rays or of stars
    float gap = 0;  // between the rectangles
    float spin = 0; // degrees a second
    Vec2 starSizes{1, 3};
    const Icon* icon = nullptr;
    bool mirrored = false;
};
