/*
 * Gives the floor pass one ground rectangle per submit, worked out afresh from the object's
 * position and scale, so nothing here has to be updated when the tile moves.
 */
#include "engine/effects/floors/floor_tile.h"

#include "engine/assets/fields.h"
#include "engine/effects/floors/floor_material.h"
#include "engine/effects/floors/floor_pass.h"
#include "engine/render/render_view.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(FloorTile);

namespace {

// Keeps rounding from opening a crack between neighbours.
constexpr float OVERLAP = 0.01f;

} // namespace

void FloorTile::SetMaterial(std::string_view name) {
    material = name.empty() ? nullptr : &FloorMaterial::Get(name);
}

void FloorTile::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("material", material);
    fields("order", order);
}

void FloorTile::Submit(RenderView& view) {
    if (!material) return;
    const Vec2 centre(Object().Position().x, Object().Position().z);
    // A scale of 4 by 2 reaches 2.01 and 1.01 from the centre, so neighbours sharing an edge cover
    // 0.02 in common.
    const Vec2 reach = Vec2(Object().WorldScale()) / 2.0f + OVERLAP;
    view.Pass<FloorPass>().Add(view, *material, {centre - reach, centre + reach}, order);
}
