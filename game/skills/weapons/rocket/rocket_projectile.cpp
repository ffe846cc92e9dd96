/*
 * Flies and rolls a rocket, and turns each contact with an enemy into a blast at the rocket's own
 * position. OnEnemyEnter fetches the blast and names its price, and Explode arms it, charges the
 * rocket and plays the sound.
 */
#include "game/skills/weapons/rocket/rocket_projectile.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/tweens/tween.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/time/game_time.h"
#include "game/enemies/enemy_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(RocketProjectile);

namespace {

constexpr float APPEAR_TIME = 0.1f; // seconds
constexpr float ROLL_SPEED = 180;   // degrees a second

} // namespace

void RocketProjectile::Describe(Fields& fields) {
    ContactProjectile::Describe(fields);
    fields.Bind("model", model);
}

void RocketProjectile::SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) {
    ContactProjectile::SetValues(firedBy, std::move(group), startPosition);
    SetModelAppearEffects();
}

void RocketProjectile::SetModelAppearEffects() const {
    // Set to zero at once, since the tween waits one fixed step and the model would otherwise show
    // at full size until then.
    model->SetLocalScale(0);
    Tween::Scale(*model, 1, APPEAR_TIME).Delay(Time::FIXED_STEP);
}

void RocketProjectile::Update() {
    GetOutOfScreenCheck();
    model->Rotate(Math::FORWARD * ROLL_SPEED * GameTime::DeltaTime());
}

void RocketProjectile::OnEnemyEnter(EnemyController& enemy, const Collider&) {
    // The price is the enemy's Attack(), so strong enemies use up the budget sooner than weak
    // ones.
    Explode(ProjectileGenerator::Instance().GetRocketExplosionCollider(Object().Position()), enemy.Attack());
}

void RocketProjectile::Explode(RocketExplosion& blast, float cost) {
    blast.SetValues(*weaponController, projectileGroup, Object().Position());
    Hit(cost, true);
    AudioManager::Sfx().Play("game", "weapon-rocket-explosion");
}
