/*
 * Draws the edge of an arena in two parts. Submit first hands the floor pass up to four rectangles
 * of outside ground, then lays the kerb as sprites: all shadows, then each stone, with a cliff
 * under those of the near side. Both parts work from the same extents, and an infinite extent
 * leaves its sides open without special handling in Submit.
 */
#include "engine/effects/floors/arena_border.h"

#include "engine/assets/fields.h"
#include "engine/effects/floors/floor_material.h"
#include "engine/effects/floors/floor_pass.h"
#include "engine/effects/sprites/sprite_pass.h"
#include "engine/effects/sprites/sprite_shape.h"
#include "engine/render/render_view.h"

#include <limits>

REGISTER_COMPONENT(ArenaBorder);

namespace {

constexpr int OUTSIDE_LAYER = 100;
constexpr float ENDLESS = std::numeric_limits<float>::infinity();
constexpr float STONE = 1.3f; // the side of a kerb stone
constexpr float CLIFF_DEPTH = 2.6f;
constexpr Color SHADOW{0.06f, 0.03f, 0.14f, 0.3f};

// The centres of the stones that can be seen, the farthest first.
std::vector<Vec2> LayStones(Vec2 extents, Rect visible) {
    // The line runs through the middles of the stones, half a stone outside the extents, so the
    // kerb's inner edge lies on them.
    const Vec2 line = extents + STONE / 2;
    std::vector<Vec2> stones;
    for (const int along : {0, 1}) {
        const int across = 1 - along;
        // A side at infinity has no kerb.
        if (std::isinf(line[across])) continue;
        // A closed side stretches its stones to end on the corners.
        const float step = std::isinf(line[along]) ? STONE : line[along] / std::round(line[along] / STONE);
        // For a half extent of 13.2 the line is at 13.85, which is 10.65 stones, rounded to 11
        // steps of about 1.26; the indices then run from -11 to 11 at most. The view limits the
        // range, with margins for stones whose middle is just out of sight, and on an open side it
        // is the only limit.
        const int first = Math::RoundToInt(std::max(visible.min[along] - STONE, -line[along]) / step);
        const int last = Math::RoundToInt(std::min(visible.max[along] + CLIFF_DEPTH, line[along]) / step);
        for (int i = first; i <= last; ++i) {
            for (const float side : {-1.0f, 1.0f}) {
                Vec2& stone = stones.emplace_back();
                stone[along] = float(i) * step;
                stone[across] = line[across] * side;
            }
        }
    }
    std::ranges::stable_sort(stones, std::greater(), [](Vec2 stone) { return stone.y; });
    return stones;
}

} // namespace

void ArenaBorder::Set(Vec2 halfExtents, std::string_view insideMaterial, std::string_view outsideMaterial) {
    // Keeps the minimum of each rectangle below from passing its maximum.
    extents = glm::abs(halfExtents);
    inside = insideMaterial.empty() ? nullptr : &FloorMaterial::Get(insideMaterial);
    outside = outsideMaterial.empty() ? nullptr : &FloorMaterial::Get(outsideMaterial);
}

void ArenaBorder::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("extents", extents);
    fields("inside", inside);
    fields("outside", outside);
}

void ArenaBorder::Submit(RenderView& view) {
    const std::optional<Rect> visible = FloorPass::VisibleGround(view);
    if (!inside || !outside || !visible) return;
    SubmitOutside(view);
    SubmitKerb(view, *visible);
}

void ArenaBorder::SubmitOutside(RenderView& view) const {
    // Left and right take the full height, and the other two fill only the gap between them, so no
    // ground is covered twice. With an infinite extent a rectangle has no width or height in view,
    // and FloorPass::Add drops it.
    const Rect sides[] = {{{-ENDLESS, -ENDLESS}, {-extents.x, ENDLESS}},
                          {{extents.x, -ENDLESS}, {ENDLESS, ENDLESS}},
                          {{-extents.x, -ENDLESS}, {extents.x, -extents.y}},
                          {{-extents.x, extents.y}, {extents.x, ENDLESS}}};
    FloorPass& pass = view.Pass<FloorPass>();
    // Add bakes nothing and may drop every side, so the material is readied here even while no
    // outside ground is in view.
    pass.Prepare(*outside);
    for (const Rect& side : sides) pass.Add(view, *outside, side, OUTSIDE_LAYER);
}

void ArenaBorder::SubmitKerb(RenderView& view, Rect visible) const {
    const SpriteLook block{.shape = SpriteShape::Find("block"), .stage = SpriteStage::GROUND};
    const SpriteLook plain{.shape = SpriteShape::Find("square"), .stage = SpriteStage::GROUND};
    const auto lay = [&](const SpriteLook& look, Vec2 centre, Vec2 size, Color color) {
        // The plan's y becomes the world's z, and the sprite's two axes are half its size.
        view.Pass<SpritePass>().Add(look, {{centre.x, 0, centre.y}, {size.x / 2, 0, 0}, {0, 0, size.y / 2}, color});
    };

    const std::vector<Vec2> stones = LayStones(extents, visible);
    // In a loop of their own, so that no shadow is added after a stone it would darken.
    for (const Vec2& stone : stones) lay(plain, stone + Vec2(0.25f, -0.35f), Vec2(STONE * 1.1f), SHADOW);
    for (const Vec2& stone : stones) {
        // A number from 0 to 1 that depends only on the place, so a stone keeps its look from
        // frame to frame.
        const float variety = 0.5f + 0.5f * std::sin(stone.x * 12.9f + stone.y * 7.3f);
        // True only for stones on the near line, whose middles lie half a stone beyond it. The
        // cliff is 2.08 to 2.6 deep and starts at the stone's middle, where the stone added next
        // covers its top.
        if (stone.y < -extents.y) {
            const float depth = CLIFF_DEPTH * (0.8f + 0.2f * variety);
            lay(block, stone - Vec2(0, depth / 2), {STONE * 1.1f, depth}, inside->palette.dark);
        }
        const Color tone = Math::Lerp(inside->palette.mid, inside->palette.light, 0.55f + 0.45f * variety);
        lay(block, stone, Vec2(1.1f, 1.35f) * STONE, tone);
    }
}
