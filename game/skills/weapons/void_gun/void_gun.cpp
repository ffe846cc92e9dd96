/*
 * Fires as a rifle does, and gives each bullet the meteorite settings that it passes on to its
 * hole.
 */
#include "game/skills/weapons/void_gun/void_gun.h"

#include "engine/assets/fields.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapons/void_gun/void_gun_projectile.h"

REGISTER_COMPONENT(VoidGun);

void VoidGun::Describe(Fields& fields) {
    Rifle::Describe(fields);
    // With a count of 0, the default, the holes drop no meteorites.
    fields("meteoriteCount", meteorites.count);
    fields("meteoriteRadiusOffset", meteorites.radiusOffset);
}

void VoidGun::InitProjectile() {
    SceneObject& bullet = ProjectileGenerator::Instance().GetGunProjectile(*this, *spawnPos).Object();
    bullet.Get<VoidGunProjectile>().SetMeteoriteState(meteorites);
}
