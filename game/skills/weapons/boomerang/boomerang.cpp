#include "game/skills/weapons/boomerang/boomerang.h"

#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(Boomerang);

namespace {

constexpr float APPEAR_TIME = 0.1f; // seconds

} // namespace

void Boomerang::InitProjectile() {
    Throw(ProjectileGenerator::Instance().GetBoomerangProjectile(weapon->Type(), -Math::UP));
}

void Boomerang::Throw(ProjectileController& boomerang) {
    Register(boomerang, ProjectileGenerator::Instance().GetProjectileSpawnPos());
    ChangeScaleAnim(0, weapon->Size(), boomerang.Object(), APPEAR_TIME, false);
}
