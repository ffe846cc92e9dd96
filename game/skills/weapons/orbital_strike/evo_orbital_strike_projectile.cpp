/*
 * Adds a repeating impact flash to an area projectile, counted in physics steps while the base
 * class does the rest.
 */
#include "game/skills/weapons/orbital_strike/evo_orbital_strike_projectile.h"

#include "engine/app/time.h"
#include "game/run/effects/vfx_manager.h"
#include "game/skills/weapon.h"

REGISTER_COMPONENT(EvoOrbitalStrikeProjectile);

void EvoOrbitalStrikeProjectile::SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) {
    AreaProjectile::SetValues(firedBy, std::move(group), startPosition);
    // Starting with a full interval makes the first physics step flash at once, and also clears
    // what an earlier use left behind.
    time = LASER_IMPACT_INTERVAL;
}

void EvoOrbitalStrikeProjectile::PhysicsStep() {
    AreaProjectile::PhysicsStep();
    time += Time::FIXED_STEP;
    if (time <= LASER_IMPACT_INTERVAL) return;
    // Subtracting the interval, rather than setting zero, keeps the surplus, so the flashes do not
    // drift.
    time -= LASER_IMPACT_INTERVAL;
    SpawnImpact();
}

void EvoOrbitalStrikeProjectile::SpawnImpact() const {
    VfxManager::Instance().AddLaserImpact(Object().Position()).SetLocalScale(weapon->Size() / 2);
}
