/*
 * Collects sprites and ribbons as triangles in one batch per SpriteStage, then uploads and draws
 * each batch when its render stage comes. A quad is added as a ribbon of two joints, so both kinds
 * share one path. Clearings are only noted when submitted and take effect just before TOP is
 * drawn, so it does not matter whether they come before or after the sprites. Clear empties it all
 * for the next round.
 */
#include "engine/effects/sprites/sprite_pass.h"

#include "engine/assets/fields.h"
#include "engine/render/render_view.h"
#include "engine/scene/scene_object.h"

#include <utility>

namespace {

// Indexed by SpriteStage, so the order must match that enum.
constexpr DepthMode DEPTH_BY_STAGE[] = {DepthMode::BEHIND, DepthMode::TEST, DepthMode::IGNORE, DepthMode::IGNORE,
                                        DepthMode::IGNORE};

} // namespace

SpritePass::SpritePass(GraphicsDevice& device)
    : atlas(device), vertices(device.CreateBuffer({3, 2, 4, 3})), indices(device.CreateIndexBuffer()) {}

void SpritePass::Add(const SpriteLook& look, const SpriteQuad& quad) {
    if (quad.color.a <= 0) return;
    const SpriteQuad drawn = quad.Trimmed(look);
    // The lower edge gets the bottom of the picture and the upper edge its top.
    const RibbonJoint ends[] = {{drawn.centre - drawn.halfUp, drawn.halfRight, drawn.color, 0},
                                {drawn.centre + drawn.halfUp, drawn.halfRight, drawn.color, 1}};
    Add(look, ends, quad.erosion);
}

void SpritePass::Add(const SpriteLook& look, std::span<const RibbonJoint> joints, float erosion) {
    Batch& batch = batches[size_t(look.stage)];
    const Rect uv = atlas.GetUv(look);
    const Vec3 style(look.glow, look.icon != nullptr, erosion);
    for (const RibbonJoint& joint : joints) {
        // The index of this joint's left vertex; the right one follows it, and the previous
        // joint's pair lies just before.
        const auto left = std::uint32_t(batch.vertices.size());
        const float v = glm::mix(uv.min.y, uv.max.y, joint.along);
        batch.vertices.push_back({joint.centre - joint.halfRight, {uv.min.x, v}, joint.color, style});
        batch.vertices.push_back({joint.centre + joint.halfRight, {uv.max.x, v}, joint.color, style});
        // The first joint has nothing to connect to, which also keeps separate strips in a batch
        // apart.
        if (&joint == joints.data()) continue;
        // Two triangles fill the stretch from the previous joint: for the second joint of an empty
        // batch, 0 1 2 and 2 1 3.
        batch.indices.insert(batch.indices.end(), {left - 2, left - 1, left, left, left - 1, left + 1});
    }
}

void SpritePass::ClearAround(Vec3 centre, float inner, float outer, float least) {
    clearings.push_back({centre, inner, outer, least});
}

// Distances are taken across the picture, since the effects stand at many heights.
void SpritePass::ThinOut(Batch& batch, const RenderView& view) const {
    for (const Clearing& clearing : clearings) {
        for (Vertex& vertex : batch.vertices) {
            const Vec3 away = vertex.position - clearing.centre;
            const float distance = glm::length(Vec2(glm::dot(away, view.right), glm::dot(away, view.up)));
            if (distance >= clearing.outer) continue;
            const float kept = glm::smoothstep(clearing.inner, clearing.outer, distance);
            // With 1.5, 4 and 0.3, a vertex 2.75 away keeps 0.65 of its opacity. Overlapping
            // clearings multiply.
            vertex.color.a *= glm::mix(clearing.least, 1.f, kept);
        }
    }
}

void SpritePass::Draw(RenderStage stage, RenderView& view) {
    if (!std::exchange(warmedUp, true)) WarmUp();
    // This changes the stored vertices, so drawing ON_TOP twice without a Clear between would thin
    // them twice.
    if (stage == RenderStage::ON_TOP) ThinOut(batches[size_t(SpriteStage::TOP)], view);
    if (stage == RenderStage::GROUND) DrawBatch(SpriteStage::GROUND, view);
    if (stage == RenderStage::TRANSPARENT) DrawBatch(SpriteStage::WORLD, view);
    if (stage == RenderStage::ON_TOP) DrawBatch(SpriteStage::TOP, view);
    // Warnings on the ground cover the weapons' effects but not the figures drawn in front, who stand in them.
    if (stage == RenderStage::ON_TOP) DrawBatch(SpriteStage::WARNING, view);
    if (stage == RenderStage::FRONT) DrawBatch(SpriteStage::TOPMOST, view);
}

// Drivers compile a shader at its first draw with each state, so the first frame adds a triangle without area to all.
void SpritePass::WarmUp() {
    for (Batch& batch : batches) {
        // The three zeros need a vertex 0 to point at, even in an empty batch. With indices in
        // every batch, DrawBatch skips none of them this time.
        batch.vertices.emplace_back();
        batch.indices.resize(batch.indices.size() + 3, 0);
    }
}

void SpritePass::DrawBatch(SpriteStage stage, RenderView& view) {
    const Batch& batch = batches[size_t(stage)];
    if (batch.indices.empty()) return;
    // All batches share these two buffers, so each is written right before its own draw.
    vertices->Write(batch.vertices);
    indices->Write(batch.indices);
    view.Draw({.shader = &view.Shader("sprite"),
               .vertices = vertices.get(),
               .indices = indices.get(),
               .count = int(batch.indices.size()),
               .textures = {&atlas.Texture()},
               .depth = DEPTH_BY_STAGE[size_t(stage)]});
}

void SpritePass::Clear() {
    clearings.clear();
    for (Batch& batch : batches) {
        // Clearing a vector keeps its capacity, so later rounds can refill it without allocating.
        batch.vertices.clear();
        batch.indices.clear();
    }
}

REGISTER_COMPONENT(EffectClearing);

void EffectClearing::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("inner", inner);
    fields("outer", outer);
    fields("least", least);
}

void EffectClearing::Submit(RenderView& view) {
    // Clear drops the clearings, so this has to be submitted anew each time.
    view.Pass<SpritePass>().ClearAround(Object().DrawPosition(), inner, outer, least);
}
