#include "game/skills/projectiles/projectile_generator.h"

#include "engine/tweens/tween.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_controller.h"

REGISTER_COMPONENT(ProjectileGenerator);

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

void ProjectileGenerator::SetRotation(SceneObject& rotary, float interval, Vec3 normalVector, float angle) {
    Tween::KillAll(rotary);
    Tween::RotateLocal(rotary, normalVector * angle, interval, Turn::RELATIVE).Linear().Forever().Incremental();
}

Vec3 ProjectileGenerator::GetRandomPosOutOfScreen() const {
    return GetRandomPositionInScreen(OUT_OF_SCREEN_SCALE, player->Position());
}
