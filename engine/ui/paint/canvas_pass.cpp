#include "engine/ui/paint/canvas_pass.h"

#include "engine/render/render_view.h"

#include <string>

namespace {

Vec2 SizeOf(const GpuTarget& target) {
    return {target.Width(), target.Height()};
}

std::string ShaderDefines(const CanvasBatch& batch) {
    constexpr const char* MODE_NAMES[] = {"BOX", "GLOW", "PICTURE", "GLYPH", "SPRITE"};
    const std::string mode = batch.onlyMode ? MODE_NAMES[static_cast<int>(*batch.onlyMode)] : "MIXED";
    return batch.effects == CanvasEffects{} ? mode : mode + " EFFECTS";
}

} // namespace

CanvasPass::CanvasPass(GraphicsDevice& device)
    : atlas(device), vertices(device.CreateBuffer({4, 4, 4, 1})), indices(device.CreateIndexBuffer()) {}

Painter& CanvasPass::GetPainter(RenderView& view) {
    painter.Begin(view);
    return painter;
}

void CanvasPass::Draw(RenderStage stage, RenderView& view) {
    if (stage != RenderStage::CANVAS || painted.batches.empty()) return;
    vertices->Write(painted.vertices);
    indices->Write(painted.indices);
    const Vec2 targetSize = SizeOf(view.target);
    for (const CanvasBatch& batch : painted.batches) {
        view.Draw({.shader = &view.Shader("canvas", ShaderDefines(batch)),
                   .vertices = vertices.get(),
                   .indices = indices.get(),
                   .first = batch.firstIndex,
                   .count = batch.indexCount,
                   .textures = {batch.texture}},
                  {{"targetSize", targetSize},
                   {"clipBox", batch.effects.clipBox},
                   {"clipRadius", batch.effects.clipRadius},
                   {"sweep", batch.effects.sweep}});
    }
}

void CanvasPass::Clear() {
    painted.Clear();
    atlas.Trim();
}
