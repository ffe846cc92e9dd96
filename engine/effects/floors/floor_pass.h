// Draws level rectangles of ground, with one call for each material.
#pragma once

#include "engine/core/math.h"
#include "engine/effects/floors/floor_baker.h"
#include "engine/render/render_pass.h"

class FloorPass final : public RenderPass {
public:
    // The part of the ground, in x and z, that a view can see; nothing if it looks along the horizon.
    static std::optional<Rect> VisibleGround(const RenderView& view);

    explicit FloorPass(GraphicsDevice& device);

    // `area` is in x and z, and may be endless. Higher layers cover lower ones.
    void Add(const RenderView& view, const FloorMaterial& material, Rect area, int layer);

    // Bakes a material now that may come into view later, when the stall would be felt.
    void Prepare(const FloorMaterial& material) { baker.GetTexture(material); }

    void Draw(RenderStage stage, RenderView& view) override;
    void Clear() override { batches.clear(); }

private:
    struct Batch {
        const FloorMaterial* material;
        int layer;
        std::vector<Vec3> corners;
    };

    FloorBaker baker;
    std::vector<Batch> batches; // by rising layer
    std::unique_ptr<GpuBuffer> vertices;
};
