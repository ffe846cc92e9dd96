#include "game/skills/projectiles/projectile_generator.h"

#include "engine/tweens/tween.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/weapons/weapon_controller.h"

REGISTER_COMPONENT(ProjectileGenerator);

namespace {

constexpr float GRENADE_HALF_TURN_TIME = 0.2f; // seconds

SceneObject& Placed(SceneObject& object, Vec3 position) {
    object.SetPosition(position);
    return object;
}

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

ProjectileController& ProjectileGenerator::GetGunProjectile(WeaponController& gun, const SceneObject& spawnTransform,
                                                            float aimingAngle, float angleRange, float angleOffset) {
    const Vec3 start = spawnTransform.Position();
    ProjectileController& projectile = GetProjectile(gun.GetWeapon().Type());
    gun.SetProjectileRange(projectile.Object());
    gun.Register(projectile, start);
    gun.SetGunProjectileAngle(projectile, spawnTransform, aimingAngle, angleRange, angleOffset);
    VfxManager::Instance().AddFireEffect(start, PlayerController::Instance().GetRotatingPart().EulerAngles(),
                                         player.Get());
    return projectile;
}

SceneObject& ProjectileGenerator::GetGrenade(WeaponType type) {
    LevelPool& pool = LevelPool::Instance();
    SceneObject& grenade = type == WeaponType::EVO_SOLAR_GRENADE ? pool.GetEvoSolarGrenadeProjectile(&Object())
                                                                 : pool.GetSolarGrenadeProjectile(&Object());
    SetRotation(grenade.Child("Rotary"), GRENADE_HALF_TURN_TIME, Math::UP);
    return Placed(grenade, GetSolarGrenadeSpawnPos());
}

SceneObject& ProjectileGenerator::GetDroneAimingArea(Vec3 startPosition) {
    return Placed(LevelPool::Instance().GetDroneAimingArea(&Object()), startPosition);
}

SceneObject& ProjectileGenerator::GetEvoDroneAimingArea(Vec3 startPosition) {
    return Placed(LevelPool::Instance().GetEvoDroneAimingArea(&Object()), startPosition);
}

void ProjectileGenerator::Aim(ProjectileController& projectile, const SceneObject* target, float screenScale) const {
    if (target)
        projectile.SetTargetPosition(projectile.Object().Position(), *target);
    else
        projectile.SetAngle(GetRandomPositionInScreen(screenScale, player->Position()));
}

void ProjectileGenerator::SetRotation(SceneObject& rotary, float interval, Vec3 normalVector, float angle) {
    Tween::KillAll(rotary);
    Tween::RotateLocal(rotary, normalVector * angle, interval, Turn::RELATIVE).Linear().Forever().Incremental();
}

Vec3 ProjectileGenerator::GetRandomPosOutOfScreen() const {
    return GetRandomPositionInScreen(OUT_OF_SCREEN_SCALE, player->Position());
}
