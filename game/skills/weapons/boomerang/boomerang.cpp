#include "game/skills/weapons/boomerang/boomerang.h"

#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(Boomerang);

namespace {

constexpr float APPEAR_TIME = 0.1f;     // seconds
constexpr float BOOMERANG_SPIN = 0.16f; // seconds for half a turn

} // namespace

void Boomerang::InitProjectile() {
    Throw(ProjectileGenerator::Instance().GetBoomerangProjectile(weapon->Type(), -Math::UP));
}

void Boomerang::Throw(ProjectileController& boomerang) {
    Register(boomerang, ProjectileGenerator::Instance().GetProjectileSpawnPos());
    ChangeScaleAnim(0, weapon->Size(), boomerang.Object(), APPEAR_TIME, false);
}

// ProjectileGenerator hands out the boomerangs; their set-up lives here, with their owner.
// Only the evolved one travels with the hero.
ProjectileController& ProjectileGenerator::GetBoomerangProjectile(WeaponType type, Vec3 normalVector) {
    ProjectileController& boomerang = GetProjectile(type, type == WeaponType::EVO_BOOMERANG ? player.Get() : nullptr);
    boomerang.Object().SetPosition(GetProjectileSpawnPos());
    SetRotation(boomerang.Object().Child("Rotary"), BOOMERANG_SPIN, normalVector);
    const SceneObject* closest = GetClosestTarget(*player);
    boomerang.SetTarget(closest ? closest->Position() : GetRandomPosOutOfScreen());
    PlaySound("weapon-boomerang");
    return boomerang;
}
