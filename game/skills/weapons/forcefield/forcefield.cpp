#include "game/skills/weapons/forcefield/forcefield.h"

#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(Forcefield);

namespace {

constexpr float FORCEFIELD_SPIN = 15; // seconds for half a turn

} // namespace

void Forcefield::InitProjectile() {
    Register(ProjectileGenerator::Instance().GetForcefieldProjectile(weapon->Type(), Object()), Object().Position());
    SetWeaponRange(Object());
}

// ProjectileGenerator hands out the forcefields; their set-up lives here, with their owner.
ProjectileController& ProjectileGenerator::GetForcefieldProjectile(WeaponType type, SceneObject& parent) {
    PlaySound("weapon-force-field");
    ProjectileController& area = GetProjectile(type, &parent);
    SceneObject& model = area.Object().Child("Model");
    model.SetRotation(Math::NO_ROTATION);
    SetRotation(model, FORCEFIELD_SPIN, Math::UP);
    return area;
}
