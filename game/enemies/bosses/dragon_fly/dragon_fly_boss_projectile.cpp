/*
 * Makes the blast swell where it stands: Expand starts the growth, and the physics step checks its
 * life time without moving it.
 */
#include "game/enemies/bosses/dragon_fly/dragon_fly_boss_projectile.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"

REGISTER_COMPONENT(DragonFlyBossProjectile);

void DragonFlyBossProjectile::Describe(Fields& fields) {
    EnemyProjectileController::Describe(fields);
    fields.Check(lifeTime > 0, "a blast needs a \"lifeTime\"");
}

void DragonFlyBossProjectile::Expand(float size, float duration) {
    auto& sphere = Object().Get<SphereCollider>();
    sphere.center = Vec3(0);
    sphere.radius = RADIUS;
    Object().SetPosition(Math::Flat(Object().Position()));
    // A pooled blast may still have its last size. The sphere scales with the object, from nothing
    // up to 0.24 * `size`.
    Object().SetLocalScale(0);
    Tween::Scale(Object(), size, duration).Linear();
}

void DragonFlyBossProjectile::PhysicsStep() {
    CheckLifeTime(Time::FIXED_STEP);
}
