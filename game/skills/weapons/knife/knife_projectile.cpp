/*
 * Adds an optional spin and a hit effect to a contact projectile; a blade without a rotary simply
 * skips the spin.
 */
#include "game/skills/weapons/knife/knife_projectile.h"

#include "engine/assets/fields.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(KnifeProjectile);

namespace {

constexpr float HALF_TURN_TIME = 0.125f; // seconds

} // namespace

void KnifeProjectile::Describe(Fields& fields) {
    ContactProjectile::Describe(fields);
    fields("rotary", rotary);
}

void KnifeProjectile::SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) {
    ContactProjectile::SetValues(firedBy, std::move(group), startPosition);
    if (!rotary) return;
    // A reused blade may still be turned from its last flight, so it is straightened before the
    // new spin starts.
    rotary->SetLocalRotation(Math::NO_ROTATION);
    // Half a turn in 0.125 seconds makes four turns a second.
    ProjectileGenerator::SetRotation(*rotary, HALF_TURN_TIME, Math::RIGHT);
}

void KnifeProjectile::OnEnemyEnter(EnemyController& enemy, const Collider& collider) {
    ShowHitEffect(collider, Object().Position().y);
    HitEnemy(enemy, true);
}
