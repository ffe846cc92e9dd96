/*
 * Sizes a barrier's box from the wall's measures and moves only the visible strip, so the box
 * itself never rises or sinks.
 */
#include "game/enemies/bosses/wall/boss_wall_collider.h"

#include "engine/physics/collider.h"
#include "game/enemies/bosses/wall/boss_wall.h"

REGISTER_COMPONENT(BossWallCollider);

namespace {

constexpr float BOX_HEIGHT = 6;
constexpr float DEPTH = 2;   // below the ground
constexpr float REACH = 1;   // into the arena
constexpr float OVERLAP = 2; // with each neighbour, so that the corners are tight

} // namespace

void BossWallCollider::Init(float length, float thickness, bool shown) {
    auto& box = Object().Get<BoxCollider>();
    // Local z points into the arena. A thickness of 10 puts the centre at -4, so the box spans -9
    // to 1; its inner face lies at 1 whatever the thickness.
    box.center = {0, BOX_HEIGHT / 2 - DEPTH, REACH - thickness / 2};
    box.size = {length + 2 * OVERLAP, BOX_HEIGHT, thickness};
    box.SetEnabled(true);

    SceneObject& strip = Object().Child("Model");
    strip.SetLocalScale({length, 1, 1});
    strip.SetActive(shown);
    BossWall::Raise(strip);
}

void BossWallCollider::Disappear() {
    BossWall::Sink(Object().Child("Model"));
    Object().Get<BoxCollider>().SetEnabled(false);
}
