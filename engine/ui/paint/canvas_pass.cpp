/*
 * Uploads the batches that painters have filled and issues one draw for each, with the shader
 * variant it needs. A frame goes from GetPainter through painting to Draw, and Clear then drops
 * the batches and may empty the atlas. LabelPass adds a second list over the same atlas and
 * buffers, drawn at the CANVAS stage.
 */
#include "engine/ui/paint/canvas_pass.h"

#include "engine/render/render_view.h"

#include <string>
#include <utility>

namespace {

Vec2 SizeOf(const GpuTarget& target) {
    return {target.Width(), target.Height()};
}

std::string ShaderDefines(const CanvasBatch& batch) {
    // Indexed by CanvasMode, so the order must match the enum.
    constexpr const char* MODE_NAMES[] = {"BOX", "GLOW", "PICTURE", "GLYPH", "SPRITE"};
    const std::string mode = batch.onlyMode ? MODE_NAMES[static_cast<int>(*batch.onlyMode)] : "MIXED";
    return batch.effects == CanvasEffects{} ? mode : mode + " EFFECTS";
}

} // namespace

// The vertex buffer's 4, 4, 4 and 1 match place, color, shape and mode of CanvasVertex.
CanvasPass::CanvasPass(GraphicsDevice& device, RenderStage stage)
    : atlas(device), vertices(device.CreateBuffer({4, 4, 4, 1})), indices(device.CreateIndexBuffer()),
      blank(device.CreateTexture({}, nullptr)), stage(stage) {}

Painter& CanvasPass::GetPainter(RenderView& view) {
    painter.Begin(view);
    return painter;
}

void CanvasPass::Draw(RenderStage drawn, RenderView& view) {
    if (drawn != stage || painted.batches.empty()) return;
    // Reached only with something painted, which WarmUp relies on: its triangles all use vertex 0.
    if (!std::exchange(warmedUp, true)) WarmUp();
    DrawBatches(painted, view);
}

void CanvasPass::DrawBatches(const CanvasBatches& batches, RenderView& view) {
    vertices->Write(batches.vertices);
    indices->Write(batches.indices);
    const Vec2 targetSize = SizeOf(view.target);
    for (const CanvasBatch& batch : batches.batches) {
        view.Draw({.shader = &view.Shader("canvas", ShaderDefines(batch)),
                   .vertices = vertices.get(),
                   .indices = indices.get(),
                   .first = batch.firstIndex,
                   .count = batch.indexCount,
                   .textures = {batch.texture ? batch.texture : blank.get()}},
                  {{"targetSize", targetSize},
                   {"clipBox", batch.effects.clipBox},
                   {"clipRadius", batch.effects.clipRadius},
                   {"sweep", batch.effects.sweep}});
    }
}

// Drivers compile a shader at its first draw, which would stall the first level-up. So the first frame adds a triangle
// without area for each.
void CanvasPass::WarmUp() {
    using enum CanvasMode;
    const int first = static_cast<int>(painted.indices.size());
    painted.indices.resize(painted.indices.size() + 3, 0);
    // GLYPH is left out because Add never gives it a batch of its own mode. A radius of 1 differs
    // from the default effects and so selects the EFFECTS variant.
    for (const std::optional<CanvasMode> mode : {std::optional<CanvasMode>(), {BOX}, {GLOW}, {PICTURE}, {SPRITE}})
        for (const float clipRadius : {0.f, 1.f})
            painted.batches.push_back({nullptr, {.clipRadius = clipRadius}, mode, first, 3});
}

void CanvasPass::Clear() {
    // The batches point at atlas textures, so they go before Trim.
    painted.Clear();
    atlas.Trim();
}

Painter& LabelPass::GetPainter(RenderView& view, bool low) {
    if (low) return CanvasPass::GetPainter(view);
    highPainter.Begin(view);
    return highPainter;
}

void LabelPass::Draw(RenderStage drawn, RenderView& view) {
    CanvasPass::Draw(drawn, view);
    if (drawn == RenderStage::CANVAS && !high.batches.empty()) DrawBatches(high, view);
}

void LabelPass::Clear() {
    // Emptied first, as the base class trims the atlas that both lists point into.
    high.Clear();
    CanvasPass::Clear();
}
