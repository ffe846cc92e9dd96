// The triangles of a frame's interface in drawing order, split wherever the GPU's state has to change.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class GpuTexture;

// What the shader makes of a triangle; data/shaders/canvas.glsl says how each reads a vertex.
enum class CanvasMode { BOX, GLOW, PICTURE, GLYPH, SPRITE };

struct CanvasVertex {
    Vec4 place{0}; // pixel position, then uv
    Vec4 color{0}; // premultiplied
    Vec4 shape{0};
    float mode = 0;
};

// What is done to whole batches, in pixels.
struct CanvasEffects {
    Vec4 clipBox{0};      // centre and half size
    float clipRadius = 0; // 0 for no round mask
    Vec3 sweep{0};        // dot(sweep, (p, 1)) runs from -1 to 1 across the band; all 0 for none

    bool operator==(const CanvasEffects&) const = default;
};

struct CanvasBatch {
    const GpuTexture* texture = nullptr;
    CanvasEffects effects;
    std::optional<CanvasMode> onlyMode; // lets a simpler shader draw it
    int firstIndex = 0;
    int indexCount = 0;
};

struct CanvasBatches {
    // Adds a convex polygon. Without a texture it joins a batch with any.
    void Add(std::span<const CanvasVertex> corners, CanvasMode mode, const GpuTexture* texture,
             const CanvasEffects& effects);
    void Clear();

    std::vector<CanvasVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<CanvasBatch> batches;
};
