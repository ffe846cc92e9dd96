#include "game/skills/weapons/rocket/rocket.h"

#include "engine/assets/fields.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(Rocket);

namespace {

constexpr float LOB_SCREEN_SCALE = 0.9f; // of the ground on which an evolved rocket without a target falls

} // namespace

void Rocket::InitProjectile() {
    ProjectileGenerator::Instance().GetRocketProjectile(*this).OnMovement();
}

// ProjectileGenerator hands out the rockets; their set-up lives here, with their owner.
ProjectileController& ProjectileGenerator::GetRocketProjectile(WeaponController& weaponController) {
    const bool isLobbed = weaponController.GetWeapon().Type() == WeaponType::EVO_ROCKET;
    ProjectileController& rocket = Launch(weaponController, GetProjectileSpawnPos());
    Aim(rocket, GetRandomTarget(), isLobbed ? LOB_SCREEN_SCALE : OUT_OF_SCREEN_SCALE);
    PlaySound("weapon-rocket-launch");
    return rocket;
}
