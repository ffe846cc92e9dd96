#include "game/skills/weapons/rocket/rocket_explosion.h"

#include "engine/physics/collider.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(RocketExplosion);

namespace {

constexpr float BLAST_TIME = 0.1f; // seconds

} // namespace

void RocketExplosion::OnCreate() {
    ContactProjectile::OnCreate();
    usualRadius = Object().Get<SphereCollider>().radius;
}

void RocketExplosion::SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) {
    ContactProjectile::SetValues(firedBy, std::move(group), startPosition);
    StartRoutine(WaitForExplosion());
}

void RocketExplosion::SetRadius(float radius) {
    Object().Get<SphereCollider>().radius = radius;
}

void RocketExplosion::OnEnemyEnter(EnemyController& enemy, const Collider&) {
    if (Object().HasTag("Explosion")) HitEnemy(enemy, false);
}

Routine RocketExplosion::WaitForExplosion() {
    co_await Seconds(BLAST_TIME);
    LevelPool::Instance().Recycle(Object());
}
