/*
 * Flies a rocket along a jump tween to a fixed point and detonates it on landing or on touching an
 * enemy. OnMovement hands the motion from the physics body to the tween. PhysicsStep then watches
 * the height, and turns the model by comparing the position with the one saved a step earlier.
 */
#include "game/skills/weapons/rocket/evo_rocket_projectile.h"

#include "engine/physics/body.h"
#include "engine/tweens/tween.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(EvoRocketProjectile);

namespace {

constexpr float JUMP_HEIGHT_SHARE = 0.3f; // of the distance
constexpr float MAX_JUMP_HEIGHT = 10;
constexpr float BLAST_COST = 100; // of the pierce budget

} // namespace

// The collider stays with the rocket, so that it passes over the heads of the crowd.
void EvoRocketProjectile::SetStartPosition(Vec3 position, float) {
    Object().SetPosition(position);
}

void EvoRocketProjectile::OnMovement() {
    const float distance = glm::distance(Object().Position(), targetFixedPos);
    // A target 20 units away gives a jump 6 high; at 50 units the share would be 15, so the cap of
    // 10 holds.
    const float height = std::min(distance * JUMP_HEIGHT_SHARE, MAX_JUMP_HEIGHT);
    // The body must stand still, or its velocity would add to the tween's path.
    rigidbody->velocity = Vec3(0);
    // Distance over speed is the flight time: 20 units at speed 10 take two seconds.
    Tween::Jump(Object(), targetFixedPos, height, distance / currentSpeed).Linear();
}

void EvoRocketProjectile::PhysicsStep() {
    GetOutOfScreenCheck();
    // The screen check can end the rocket's flight, so an idle rocket must neither turn nor
    // detonate.
    if (IsIdle()) return;
    // The model is turned before the position is saved, since afterwards the difference would be
    // zero and give no direction.
    SetModelAngle();
    savedPosition = Object().Position();
    if (savedPosition.y <= targetFixedPos.y) Detonate();
}

void EvoRocketProjectile::SetModelAngle() const {
    model->SetForward(Object().Position() - savedPosition);
}

void EvoRocketProjectile::OnEnemyEnter(EnemyController&, const Collider&) {
    Detonate();
}

void EvoRocketProjectile::Detonate() {
    Explode(ProjectileGenerator::Instance().GetEvoRocketExplosionCollider(Object().Position(), EXPLOSION_SIZE),
            BLAST_COST);
}
