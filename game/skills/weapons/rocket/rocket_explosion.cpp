/*
 * Gives a rocket's blast its damage sphere, its brief life and its way back to the pool. The two
 * getters show the visual effect and size the collider, but they start no countdown: the caller
 * must follow with SetValues, which runs WaitForExplosion. From then on enemies that enter are hit
 * until BLAST_TIME has passed.
 */
#include "game/skills/weapons/rocket/rocket_explosion.h"

#include "engine/physics/collider.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(RocketExplosion);

namespace {

constexpr float BLAST_TIME = 0.1f; // seconds

} // namespace

void RocketExplosion::OnCreate() {
    ContactProjectile::OnCreate();
    // Read once at creation, before SetRadius can overwrite the collider's own value, which
    // ResetRadius needs later.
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

// ProjectileGenerator hands out the rockets' blasts; their set-up lives here, with their owner.
RocketExplosion& ProjectileGenerator::GetRocketExplosionCollider(Vec3 pos) {
    VfxManager::Instance().AddRocketExplosion(pos);
    auto& blast = LevelPool::Instance().GetRocketExplosionCollider(&Object()).Get<RocketExplosion>();
    blast.ResetRadius();
    return blast;
}

RocketExplosion& ProjectileGenerator::GetEvoRocketExplosionCollider(Vec3 pos, float explosionSize) {
    // One number drives both picture and damage: an explosionSize of 3 scales the effect to 3 and
    // sets the collider radius to 3.
    VfxManager::Instance().AddEvoRocketExplosion(pos).SetLocalScale(explosionSize);
    auto& blast = LevelPool::Instance().GetRocketExplosionCollider(&Object()).Get<RocketExplosion>();
    blast.SetRadius(explosionSize);
    return blast;
}
