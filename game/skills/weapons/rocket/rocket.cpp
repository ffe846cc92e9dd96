#include "game/skills/weapons/rocket/rocket.h"

#include "engine/assets/fields.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(Rocket);

void Rocket::InitProjectile() {
    ProjectileGenerator::Instance().GetRocketProjectile(*this).OnMovement();
}
