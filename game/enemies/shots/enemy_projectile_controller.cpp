/*
 * Holds what hostile shots share: the start of a flight, steering, ageing, hits and the return to
 * the pool. SetValues fixes the damage and calls the virtual Init, which clears what the last
 * flight left behind. After that a subclass drives the movement and the checks from its step,
 * while OnTriggerEnter answers to the hero and to walls.
 */
#include "game/enemies/shots/enemy_projectile_controller.h"

#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tweens/tween.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/difficulty_manager.h"
#include "game/run/level/level_pool.h"

void EnemyProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("damage", damage);
    fields("speed", speed);
    fields("knockback", knockback);
    fields("maxHealth", maxHealth);
    fields("lifeTime", lifeTime);
    fields("reflectByWall", reflectByWall);
    fields("recycleByHit", recycleByHit);
}

// Or a shrink that was cut short would take the next flight back to the pool.
void EnemyProjectileController::OnRecycle() {
    ProjectileController::OnRecycle();
    Tween::KillAll(Object());
}

void EnemyProjectileController::SetValues(Vec3 startPosition) {
    SetStartPosition(startPosition, 1);
    // A damage of 2 at an enemy attack of 1.5 hurts for 3, even if the difficulty rises during the
    // flight.
    currentDamage = damage * DifficultyManager::Instance().EnemyAttack();
    Init();
}

void EnemyProjectileController::Init() {
    ResetTrail();
    time = 0;
    disappearing = false;
    hitPlayer = false;
    currentHealth = maxHealth;
}

void EnemyProjectileController::OnMovement() {
    Vec3 direction = Math::Normalized(rigidbody->velocity);
    // A shot that has no velocity yet has no heading to keep, so it starts the way that its object
    // faces.
    if (direction == Vec3(0)) direction = Object().Forward();
    rigidbody->velocity = direction * GameManager::Instance().GetRealSpeed(direction, currentSpeed);
}

void EnemyProjectileController::CheckLifeTime(float deltaTime) {
    time += deltaTime;
    if (time >= lifeTime)
        DisappearProjectile();
    else
        disappearing = false;
}

void EnemyProjectileController::GetOutOfScreenCheck() {
    if (IsOutOfScreen()) Recycle();
}

void EnemyProjectileController::OnTriggerEnter(Collider& other) {
    const SceneObject& touched = other.Object();
    if (touched.HasTag("Player") && !hitPlayer) {
        hitPlayer = true;
        PlayerController::Instance().Hit(currentDamage, knockback, Object().Position());
        // This ends a shot with `recycleByHit`. Another flies on through the hero, and `hitPlayer`
        // keeps it from hurting him again.
        Hit(DESTROY);
    } else if (touched.HasTag("Wall") && reflectByWall) {
        ChangeMovementDirection(touched);
    }
}

void EnemyProjectileController::Hit(float damagePower) {
    if (!recycleByHit || IsIdle()) return;
    // A health of 3 hit for 1 leaves 2 and the shot flies on; hit for 5 it stops at 0.
    currentHealth = damagePower == DESTROY ? 0 : std::max(currentHealth - damagePower, 0.0f);
    if (currentHealth > 0) return;
    AddDestroyEffect();
    Recycle();
}

void EnemyProjectileController::AddDestroyEffect() {
    VfxManager::Instance().AddEnemyProjectileDestroy(Object().Position());
}

void EnemyProjectileController::Recycle() {
    LevelPool::Instance().Recycle(Object());
}
