// Draws ink wherever the depth buffer has an edge: one full-screen call, however many figures there are. Whatever
// writes depth asks for this pass.
#pragma once

#include "engine/render/render_pass.h"

class GraphicsDevice;

class OutlinePass final : public RenderPass {
public:
    explicit OutlinePass(GraphicsDevice&) {}

    void Draw(RenderStage stage, RenderView& view) override;
    void Clear() override {}
};
