/*
 * Ages the pellets, lets Rifle run the firing, and turns each shotIndex into an angle within the
 * fan.
 */
#include "game/skills/weapons/shotgun/shotgun.h"

#include "engine/app/time.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(Shotgun);

void Shotgun::Update() {
    CheckProjectileLifeTimes(Time::Delta());
    Rifle::Update();
}

float Shotgun::GetAngle(int index) const {
    if (weapon->Number() < 2) return 0;
    // NUMBER 5 and RANGE 40 give -20, -10, 0, 10 and 20. A single pellet would divide by zero,
    // hence the early return.
    return weapon->Range() / float(weapon->Number() - 1) * float(index) - weapon->Range() / 2;
}

void Shotgun::InitProjectile() {
    ProjectileGenerator::Instance().GetGunProjectile(*this, *spawnPos, GetAngle(shotIndex));
}
