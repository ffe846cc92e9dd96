#include "game/skills/weapons/forcefield/forcefield.h"

#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(Forcefield);

void Forcefield::InitProjectile() {
    Register(ProjectileGenerator::Instance().GetForcefieldProjectile(weapon->Type(), Object()), Object().Position());
    SetWeaponRange(Object());
}
