#include "engine/render/outline_pass.h"

#include "engine/render/camera.h"
#include "engine/render/render_view.h"
#include "engine/render/renderer.h"

namespace {

constexpr float EDGE_DEPTH = 0.34f;  // world units by which a neighbour must be nearer
constexpr float NARROW_WIDTH = 2.5f; // pixels up to which one ring of taps will do

} // namespace

void OutlinePass::Draw(RenderStage stage, RenderView& view) {
    if (stage != RenderStage::OUTLINE || Renderer::GetOutlineWidth() <= 0) return;
    const Vec2 targetSize(view.target.Width(), view.target.Height());
    const float width = Renderer::GetOutlineWidth() * targetSize.y / view.camera->PixelSize().y;
    const Vec2 pixelSize = 1.f / targetSize;
    const float depthStep = EDGE_DEPTH / (view.farClip - view.nearClip);
    const Uniform uniforms[] = {{"pixelSize", pixelSize}, {"width", width}, {"depthStep", depthStep}};
    view.Cover(view.Shader("outline", width > NARROW_WIDTH ? "WIDE" : ""), view.target.Depths(), Blend::PREMULTIPLIED,
               uniforms);
}
