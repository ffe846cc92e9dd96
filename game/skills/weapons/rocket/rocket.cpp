#include "game/skills/weapons/rocket/rocket.h"

#include "engine/assets/fields.h"
#include "framework/core/audio/audio_manager.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(Rocket);

void Rocket::Describe(Fields& fields) {
    WeaponController::Describe(fields);
    fields("fallbackScreenScale", fallbackScreenScale);
}

void Rocket::InitProjectile() {
    ProjectileGenerator& generator = ProjectileGenerator::Instance();
    ProjectileController& rocket = generator.GetProjectile(weapon->Type());
    SetProjectileRange(rocket.Object());
    Register(rocket, generator.GetProjectileSpawnPos());
    generator.Aim(rocket, ProjectileGenerator::GetRandomTarget(), fallbackScreenScale);
    rocket.OnMovement();
    AudioManager::Sfx().Play("game", "weapon-rocket-launch");
}
