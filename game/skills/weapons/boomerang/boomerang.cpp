#include "game/skills/weapons/boomerang/boomerang.h"

#include "framework/core/audio/audio_manager.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(Boomerang);

namespace {

constexpr float HALF_TURN_TIME = 0.16f; // seconds
constexpr float APPEAR_TIME = 0.1f;     // seconds

} // namespace

void Boomerang::InitProjectile() {
    ProjectileGenerator& generator = ProjectileGenerator::Instance();
    const SceneObject* closest = ProjectileGenerator::GetClosestTarget(*target);
    ProjectileController& boomerang = generator.GetProjectile(weapon->Type());
    boomerang.Object().SetPosition(generator.GetProjectileSpawnPos());
    boomerang.SetTarget(closest ? closest->Position() : generator.GetRandomPosOutOfScreen());
    Throw(boomerang, -Math::UP);
}

void Boomerang::Throw(ProjectileController& boomerang, Vec3 spinAxis) {
    ProjectileGenerator::SetRotation(boomerang.Object().Child("Rotary"), HALF_TURN_TIME, spinAxis);
    Register(boomerang, ProjectileGenerator::Instance().GetProjectileSpawnPos());
    ChangeScaleAnim(0, weapon->Size(), boomerang.Object(), APPEAR_TIME, false);
    AudioManager::Sfx().Play("game", "weapon-boomerang");
}
