/*
 * Swaps the out-and-back flight for an endless sequence of two lobes, whose points and times are
 * fixed when the sequence is built.
 */
#include "game/skills/weapons/boomerang/evo_boomerang_projectile.h"

#include "engine/assets/fields.h"
#include "engine/tweens/tween.h"
#include "game/skills/weapon.h"

REGISTER_COMPONENT(EvoBoomerangProjectile);

namespace {

// From the start, and back to it.
constexpr Vec3 LOBE[] = {{-5, 0, 10}, {0, 0, 16}, {5, 0, 10}, {0, 0, 0}};

} // namespace

void EvoBoomerangProjectile::Describe(Fields& fields) {
    BoomerangProjectile::Describe(fields);
    fields("ease", ease);
}

void EvoBoomerangProjectile::SetBoomerangMovement() {
    // Both lobes are laid out from the same local position, so each ends where the other starts.
    Tween::Sequence(Object()).Then(FlyLobe(1)).Then(FlyLobe(-1)).Forever();
}

Tween EvoBoomerangProjectile::FlyLobe(float side) const {
    std::vector<Vec3> path;
    // Side flips only z: (-5, 0, 10) becomes (-5, 0, -10) before the turn.
    for (const Vec3& point : LOBE)
        path.push_back(Object().LocalPosition() + Object().Rotation() * (point * Vec3(1, 1, side)));
    return Tween::PathLocal(Object(), std::move(path), weapon->Duration() / 2).Ease(ease);
}
