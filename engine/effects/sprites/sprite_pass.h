// Draws all sprites, particles and ribbons of a view in the order of their submission, with one call for each stage.
#pragma once

#include "engine/effects/sprites/sprite_atlas.h"
#include "engine/effects/sprites/sprite_quad.h"
#include "engine/render/drawable.h"
#include "engine/render/render_pass.h"

// A cut across a ribbon.
struct RibbonJoint {
    Vec3 centre{0};
    Vec3 halfRight{0};
    Color color;
    float along = 0; // share of the picture's height
};

class SpritePass final : public RenderPass {
public:
    explicit SpritePass(GraphicsDevice& device);

    void Add(const SpriteLook& look, const SpriteQuad& quad);
    void Add(const SpriteLook& look, std::span<const RibbonJoint> joints, float erosion = 0);
    // Thins what is drawn on the stage TOP around a point, as seen in this view: to `least` of its opacity within
    // `inner` world units, fully drawn beyond `outer`.
    void ClearAround(Vec3 centre, float inner, float outer, float least);
    SpriteAtlas& Atlas() { return atlas; }

    void Draw(RenderStage stage, RenderView& view) override;
    void Clear() override;

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
        Vec3 look; // glow, whether it is an icon, erosion
    };
    struct Batch {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    struct Clearing {
        Vec3 centre;
        float inner, outer, least;
    };

    void WarmUp();
    void DrawBatch(SpriteStage stage, RenderView& view);
    void ThinOut(Batch& batch, const RenderView& view) const;

    SpriteAtlas atlas;
    std::array<Batch, 5> batches; // by SpriteStage
    std::unique_ptr<GpuBuffer> vertices;
    std::unique_ptr<GpuBuffer> indices;
    std::vector<Clearing> clearings;
    bool warmedUp = false;
};

// Thins the effects of the stage TOP round its object, so that what stands there stays in sight under a storm of them.
class EffectClearing final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Submit(RenderView& view) override;

    float inner = 1.5f; // world units
    float outer = 4;
    float least = 0.3f; // of the opacity, at the centre
};
