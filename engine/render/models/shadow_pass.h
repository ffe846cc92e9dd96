// Draws all blob shadows in one call.
#pragma once

#include "engine/core/math.h"
#include "engine/platform/graphics_device.h"
#include "engine/render/render_pass.h"

// Blobs gather until Clear, and Draw writes them to `buffer` as instances of one quad.
class ShadowPass final : public RenderPass {
public:
    explicit ShadowPass(GraphicsDevice& device);

    void Add(const RenderView& view, Vec3 centre, float radius, float opacity);

    void Draw(RenderStage stage, RenderView& view) override;
    void Clear() override { blobs.clear(); }

private:
    struct Blob {
        Vec2 centre; // clip space
        // Shares of the view's half-size: radius 1 under a half-width of 10 gives 0.1 in x.
        Vec2 radii;
        float opacity;
    };

    std::vector<Blob> blobs;
    std::unique_ptr<GpuBuffer> buffer;
};
