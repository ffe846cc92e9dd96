// The brush that graphics paint with. It turns shapes in an object's own space into triangles in the target's pixels,
// cut to the masks in force, and gathers them into as few batches as their textures allow.
//
// Anything may borrow it to draw over a camera's picture:
//
//     Painter& painter = view.Pass<CanvasPass>().GetPainter(view);
//     const Painter::Scope scope(painter);
//     painter.Move(pixel);
//     painter.DrawText(layout, {0, 0}, color, look);
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/paint/canvas_batches.h"

#include <array>
#include <span>
#include <vector>

class CanvasAtlas;
class RenderView;
struct Icon;
struct Palette;
struct TextLayout;
struct TextLook;

// A rounded rectangle whose colour runs from the top down to the bottom's.
struct BoxShape {
    Rect rect;
    Color top{1, 1, 1, 1};
    Color bottom = top;
    float radius = 0;
    float stop = 1;   // the share of the height at which the bottom colour is reached
    float line = 0;   // draws only a line of this width inside the edge
    Rect hidden = {}; // will be painted over, so may be left out
};

struct MeshVertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0}; // shares of the icon, from its bottom left
    Color color{1, 1, 1, 1};
};

// An icon as it is to be shown.
struct IconBrush {
    const Icon* icon = nullptr; // plain white without one
    const Palette* palette = nullptr;
    Vec2 size{0, 0}; // at which the whole icon appears, which decides how finely it is rasterised
    bool repeats = false;
    bool silhouette = false;
};

class Painter final {
    struct State {
        glm::mat3 transform{1}; // to pixels
        Color tint{1, 1, 1, 1};
        bool greyscale = false;
        bool additive = false;
        std::size_t cutCount = 0;
        CanvasEffects effects;
    };

public:
    // Undoes, when it ends, all the changes of state made during its life.
    class Scope final {
    public:
        explicit Scope(Painter& painter) : painter(painter), saved(painter.state) {}
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Painter& painter;
        State saved;
    };

    Painter(CanvasAtlas& atlas, CanvasBatches& batches) : atlas(atlas), batches(batches) {}

    // Starts afresh, in the pixels of the view's target.
    void Begin(RenderView& paintedView);
    RenderView& View() const { return *view; }

    void Move(Vec2 offset);
    void Scale(Vec2 factors);
    void Transform(const glm::mat3& matrix);
    void Tint(Color color);
    void SetOpacity(float alpha) { state.tint.a = alpha; }
    void UseGreyscale() { state.greyscale = true; }
    // Adds light instead of covering what lies beneath.
    void UseAdditive() { state.additive = true; }
    // Keeps only what lies to the left of the line from one point to the other.
    void Cut(Vec2 from, Vec2 to);
    void Clip(Rect rect, float cornerRadius = 0);
    // Lights a slanted band, which crosses the rectangle as progress goes from 0 to 1.
    void Sweep(Rect rect, float progress);

    // False when nothing in the rectangle could be seen.
    bool Sees(Rect rect) const;

    void DrawBox(const BoxShape& box);
    // An ellipse of light that fades toward its edge.
    void DrawGlow(Rect rect, Color color);
    // The same, cut into a fan of rays and turned by an angle in degrees.
    void DrawRays(Rect rect, Color color, int count, float angle);
    void DrawIcon(const IconBrush& brush, Rect rect, Color color, Rect uv = {{0, 0}, {1, 1}});
    // A premultiplied texture with v up.
    void DrawTexture(const GpuTexture& texture, Rect rect, Color color);
    // A quad of the sprite atlas, anticlockwise from its bottom left. `look`: glow, whether it is an icon, erosion.
    void DrawSprite(const GpuTexture& texture, const std::array<Vec2, 4>& points, Rect uv, Color color, Vec3 look);
    void DrawMesh(const IconBrush& brush, std::span<const MeshVertex> vertices, std::span<const int> triangles);
    void DrawText(const TextLayout& layout, Vec2 origin, Color color, const TextLook& look);

private:
    // What the corners of a quad share.
    struct Fill {
        CanvasMode mode;
        const GpuTexture* texture = nullptr;
        Vec4 shape{0};
    };

    Vec2 ToPixels(Vec2 point) const;
    float PixelsPerUnit() const;
    Vec4 Shade(Color color) const;
    Fill IconFill(const IconBrush& brush, Rect& region);
    void AddBoxPart(const BoxShape& box, Rect part);
    void DrawGlyphs(const TextLayout& layout, Vec2 origin, Color top, Color bottom, float fatten);
    void AddQuad(const Fill& fill, Rect rect, Rect uv, Color top, Color bottom);
    void AddPolygon(const Fill& fill, std::span<const CanvasVertex> corners);

    CanvasAtlas& atlas;
    CanvasBatches& batches;
    RenderView* view = nullptr;
    Vec2 targetSize{0, 0};
    State state;
    std::vector<Vec3> cuts;                        // lines in pixels: a point p is kept where dot(cut, (p, 1)) >= 0
    std::vector<CanvasVertex> polygon, cutPolygon; // scratch
};
