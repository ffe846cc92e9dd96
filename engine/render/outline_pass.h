// Draws ink wherever the depth buffer has an edge, in one call however many figures there are. Looking for edges is
// costly, so whatever writes depth marks where it is, and only those cells of the picture are searched.
#pragma once

#include "engine/core/math.h"
#include "engine/platform/graphics_device.h"
#include "engine/render/render_pass.h"

class OutlinePass final : public RenderPass {
public:
    explicit OutlinePass(GraphicsDevice& device) : vertices(device.CreateBuffer({2})) {}

    // In world units from the centre of the view. False when the area is out of sight.
    bool Mark(const RenderView& view, Rect area);

    void Draw(RenderStage stage, RenderView& view) override;
    void Clear() override { marked.clear(); }

private:
    // Marked cells side by side in a row, and in the rows below it back to the first.
    struct Stretch {
        int from, end, firstRow;
    };

    void CoverMarkedCells(Vec2 cellSize);

    Vec2 targetSize{0, 0}; // pixels
    Int2 cellCount{0, 0};
    float margin = 0;                  // pixels round what is marked
    std::vector<std::uint8_t> marked;  // row by row, from the bottom
    std::vector<Vec2> corners;         // of triangles, in clip space
    std::vector<Stretch> stretches;    // reaching up to the row before
    std::vector<Stretch> rowStretches; // of this row
    std::unique_ptr<GpuBuffer> vertices;
};
