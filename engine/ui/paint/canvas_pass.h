// Draws what was painted for a view: the canvases on the screen, or labels over a camera's picture.
#pragma once

#include "engine/platform/graphics_device.h"
#include "engine/render/render_pass.h"
#include "engine/ui/paint/canvas_atlas.h"
#include "engine/ui/paint/painter.h"

class CanvasPass : public RenderPass {
public:
    explicit CanvasPass(GraphicsDevice& device, RenderStage stage = RenderStage::CANVAS);

    // It starts in the pixels of the view's target, from the bottom left.
    Painter& GetPainter(RenderView& view);

    void Draw(RenderStage stage, RenderView& view) override;
    void Clear() override;

protected:
    void DrawBatches(const CanvasBatches& batches, RenderView& view);

    CanvasAtlas atlas;

private:
    void WarmUp();

    CanvasBatches painted;
    Painter painter{atlas, painted};
    std::unique_ptr<GpuBuffer> vertices;
    std::unique_ptr<GpuBuffer> indices;
    std::unique_ptr<GpuTexture>
        blank; // for batches without one, so that a shader always meets the same kind of texture
    bool warmedUp = false;
    RenderStage stage;
};

// Labels over a camera's picture, from one atlas: the low ones painted with the hero's effects, under the figures drawn
// in front and under the other labels, which come over everything. The screen's canvases keep a pass of their own, so
// that they can be painted before the world is drawn.
class LabelPass final : public CanvasPass {
public:
    explicit LabelPass(GraphicsDevice& device) : CanvasPass(device, RenderStage::ON_TOP) {}

    Painter& GetPainter(RenderView& view, bool low);

    void Draw(RenderStage stage, RenderView& view) override;
    void Clear() override;
    // After the effects.
    int Order() const override { return 1; }

private:
    CanvasBatches high;
    Painter highPainter{atlas, high};
};
