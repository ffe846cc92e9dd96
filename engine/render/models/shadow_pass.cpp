#include "engine/render/models/shadow_pass.h"

#include "engine/render/render_view.h"

namespace {

constexpr int QUAD_VERTICES = 6;
constexpr float FLATTENING = 0.78f; // shadows lie a little flatter than the ground, to suit the leaning figures
constexpr float MIN_ASPECT = 0.22f; // so that a level camera still sees them

} // namespace

ShadowPass::ShadowPass(GraphicsDevice& device) : buffer(device.CreateBuffer({4, 1})) {}

void ShadowPass::Add(const RenderView& view, Vec3 centre, float radius, float opacity) {
    const Vec2 shape(1, std::max(std::abs(view.forward.y) * FLATTENING, MIN_ASPECT));
    blobs.push_back({view.viewProjection * Vec4(centre, 1), shape * radius / view.halfSize, opacity});
}

void ShadowPass::Draw(RenderStage stage, RenderView& view) {
    if (stage != RenderStage::SHADOWS) return;
    buffer->Write(blobs);
    view.Draw({.shader = &view.Shader("shadow"),
               .count = QUAD_VERTICES,
               .instances = buffer.get(),
               .instanceCount = static_cast<int>(blobs.size()),
               .depth = DepthMode::BEHIND});
}
