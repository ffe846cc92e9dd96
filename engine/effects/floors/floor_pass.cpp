/*
 * Collects rectangles of ground during a frame and draws them in the floor stage. Add clips each
 * to what the view sees and files its triangles under layer and material, and Draw goes through
 * these batches from the lowest layer up. Clear empties them again.
 */
#include "engine/effects/floors/floor_pass.h"

#include "engine/effects/floors/floor_material.h"
#include "engine/render/render_view.h"

#include <algorithm>

std::optional<Rect> FloorPass::VisibleGround(const RenderView& view) {
    constexpr float MIN_DIP = 0.01f;
    constexpr float MARGIN = 1;
    // Also keeps the division below away from zero.
    if (view.forward.y > -MIN_DIP) return std::nullopt;
    const auto onGround = [&](Vec3 offset) {
        // Slides the point along the view direction until its height is 0: from (0, 10, 0) with
        // forward (0, -0.6, 0.8) it lands at z = 13.3.
        const Vec3 point = offset - view.forward * (offset.y / view.forward.y);
        return Vec2(point.x, point.z);
    };
    const Vec2 centre = onGround(view.position);
    // The view's half axes fall on the ground as slanted vectors; the sum of their absolute parts
    // gives the upright box around them.
    const Vec2 reach = glm::abs(onGround(view.right * view.halfSize.x)) + glm::abs(onGround(view.up * view.halfSize.y));
    return Rect{centre - reach - MARGIN, centre + reach + MARGIN};
}

FloorPass::FloorPass(GraphicsDevice& device) : baker(device), vertices(device.CreateBuffer({3})) {}

void FloorPass::Add(const RenderView& view, const FloorMaterial& material, Rect area, int layer) {
    const std::optional<Rect> visible = VisibleGround(view);
    if (!visible) return;
    // Clipping also makes endless areas finite before they become vertices.
    const Vec2 low = glm::max(area.min, visible->min);
    const Vec2 high = glm::min(area.max, visible->max);
    if (low.x >= high.x || low.y >= high.y) return;

    // Finds the batch to extend, or else the first of a higher layer. Inserting there keeps the
    // order: layer 5 goes between 0 and 100.
    auto batch = std::ranges::find_if(batches, [&](const Batch& each) {
        return each.layer > layer || (each.layer == layer && each.material == &material);
    });
    if (batch == batches.end() || batch->layer != layer) batch = batches.insert(batch, {&material, layer, {}});
    // Two triangles that share the diagonal from low to high.
    for (const Vec2& corner : {low, Vec2(high.x, low.y), high, low, high, Vec2(low.x, high.y)}) {
        batch->corners.emplace_back(corner.x, 0, corner.y);
    }
}

void FloorPass::Draw(RenderStage stage, RenderView& view) {
    if (stage != RenderStage::FLOOR) return;
    for (const Batch& batch : batches) {
        // One buffer serves all batches, so each must be written right before its own draw.
        vertices->Write(batch.corners);
        view.Draw({.shader = &view.Shader("floor"),
                   .vertices = vertices.get(),
                   .count = int(batch.corners.size()),
                   .textures = {&baker.GetTexture(*batch.material)},
                   .blend = Blend::OPAQUE,
                   .depth = DepthMode::BEHIND},
                  {{"tileUnits", FloorMaterial::TILE_UNITS}});
    }
}
