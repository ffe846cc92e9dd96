/*
 * Hands out shots from the level pool and brings them to the state in which a weapon or an enemy
 * can use them. A weapon's shot goes through `Launch`, which sets its range and registers it, and
 * then through `Aim`; an enemy's is only placed, and its caller aims it. The scene references are
 * filled when `GamePreInit` arrives, so whatever uses the hero or the enemy shots' parent has to
 * wait for that event.
 */
#include "game/skills/projectiles/projectile_generator.h"

#include "engine/tweens/tween.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/enemies/shots/enemy_projectile_controller.h"
#include "game/run/effects/reusable_vfx.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/weapons/weapon_controller.h"

REGISTER_COMPONENT(ProjectileGenerator);

namespace {

constexpr float SPREAD_DURATION = 0.2f; // seconds in which a puddle spreads; drying takes as long
// Must not be less than `SPREAD_DURATION`, or the puddle would still be shrinking when its effect
// ends.
constexpr float DRYING_LEAD = 0.4f;     // seconds before the end of its lifespan

} // namespace

void ProjectileGenerator::Start() {
    EventManager::AddListener<Events::GameState::GamePreInit>(this, &ProjectileGenerator::OnGamePreInit);
}

void ProjectileGenerator::OnGamePreInit() {
    player = PlayerController::Instance().Object();
    projectileSpawnPos = player->Child("Model");
    solarGrenadeSpawnPos = player->FindDescendant("SolarGrenadeSpawnPos");
    enemyProjectileParent = LevelController::Instance().EnemyProjectilesParent();
}

ProjectileController& ProjectileGenerator::GetProjectile(WeaponType type, SceneObject* parent) {
    return LevelPool::Instance().GetPlayerProjectile(type, parent ? parent : &Object()).Get<ProjectileController>();
}

// The shot comes back without an aim. `Aim` measures from the shot's own position, so it belongs
// after this call.
ProjectileController& ProjectileGenerator::Launch(WeaponController& weaponController, Vec3 start) {
    ProjectileController& projectile = GetProjectile(weaponController.GetWeapon().Type());
    weaponController.SetProjectileRange(projectile.Object());
    weaponController.Register(projectile, start);
    return projectile;
}

// Without a target the random point is drawn around the hero, not around the shot.
void ProjectileGenerator::Aim(ProjectileController& projectile, const SceneObject* target, float screenScale) const {
    if (target)
        projectile.SetTargetPosition(projectile.Object().Position(), *target);
    else
        projectile.SetAngle(GetRandomPositionInScreen(screenScale, player->Position()));
}

void ProjectileGenerator::SetRotation(SceneObject& rotary, float interval, Vec3 normalVector, float angle) {
    // Old tweens go first, or a reused object would add a second spin to the one it still has.
    Tween::KillAll(rotary);
    // Each round goes on from where the last one ended. At 180 degrees every 0.5 seconds, that
    // makes one full turn a second without a jump.
    Tween::RotateLocal(rotary, normalVector * angle, interval, Turn::RELATIVE).Linear().Forever().Incremental();
}

Vec3 ProjectileGenerator::GetRandomPosOutOfScreen() const {
    return GetRandomPositionInScreen(OUT_OF_SCREEN_SCALE, player->Position());
}

void ProjectileGenerator::PlaySound(std::string_view id) {
    AudioManager::Sfx().Play("game", id);
}

SceneObject& ProjectileGenerator::Placed(SceneObject& object, Vec3 position) {
    object.SetPosition(position);
    return object;
}

EnemyProjectileController& ProjectileGenerator::GetEnemyProjectile(EnemyType type, Vec3 position) const {
    return SetUpEnemyShot(LevelPool::Instance().GetEnemyProjectile(type, &GetEnemyProjectileParent()), position);
}

EnemyProjectileController& ProjectileGenerator::SetUpEnemyShot(SceneObject& object, Vec3 position) {
    auto& shot = object.Get<EnemyProjectileController>();
    shot.SetValues(position);
    return shot;
}

// Centres the fan on 0: four shots 10 degrees apart get -15, -5, 5 and 15, three get -10, 0 and
// 10, and a single one gets 0. Halving as a float matters, since an integer half would tilt every
// fan of an even count.
float ProjectileGenerator::AngleInFan(int index, int count, float angleOffset) {
    return (float(index) - float(count - 1) / 2) * angleOffset;
}

void ProjectileGenerator::GeneratePoison(Vec3 position, PoisonType type, float scale) {
    SceneObject& puddle = VfxManager::Instance().AddPoison(position, type);
    Tween::KillAll(puddle);
    puddle.SetLocalScale(0);
    Tween::Scale(puddle, scale, SPREAD_DURATION);
    // With a lifespan of 3 seconds, the puddle spreads until 0.2, starts to dry at 2.6 and is gone
    // at 2.8. Below 0.6 seconds the two tweens would overlap and compete for the scale.
    Tween::Scale(puddle, 0.0f, SPREAD_DURATION)
        .Ease(Ease::IN_QUAD)
        .Delay(puddle.Get<ReusableVfx>().GetLifeSpan() - DRYING_LEAD);
}
