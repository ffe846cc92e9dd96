/*
 * Shoots a spike outward from a landing ball and lets the body's velocity carry it until it leaves
 * the screen, when it goes back to the pool. Init sets weapon, place, heading and speed, so it
 * must run at each reuse.
 */
#include "game/skills/weapons/spiky_ball/evo_spiky_ball_spike_projectile.h"

#include "engine/physics/body.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/weapons/weapon_controller.h"

REGISTER_COMPONENT(EvoSpikyBallSpikeProjectile);

void EvoSpikyBallSpikeProjectile::Init(WeaponController& firedBy, Vec3 offset, Vec3 refPosition) {
    weaponController = firedBy;
    Vec3 position = refPosition + offset;
    // Halves only the starting height: a sum of 2 starts at 1. The heading still comes from the
    // offset alone.
    position.y /= 2;
    Object().SetPosition(position);
    Object().SetForward(offset);
    LevelController::SetColliderPosition(Object(), Object().LocalScale().y);
    Object().Get<Body>().velocity = Object().Forward() * SPEED;
}

void EvoSpikyBallSpikeProjectile::PhysicsStep() {
    if (!CameraManager::Instance().IsVisibleInScreen(ScreenSizeType::PROJECTILES, Object().Position()))
        LevelPool::Instance().Recycle(Object());
}

void EvoSpikyBallSpikeProjectile::OnTriggerEnter(Collider& other) {
    // A hit does not end the spike, so it goes on to strike the next enemy it enters.
    if (EnemyController* enemy = ProjectileController::EnemyOf(other))
        weaponController->Strike(*enemy, SPIKE_DAMAGE_FACTOR, Object().Position());
}
