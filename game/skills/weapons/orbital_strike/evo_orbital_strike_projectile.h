// The area at the foot of a spiralling beam. It flashes once a second.
#pragma once

#include "game/skills/projectiles/area_projectile.h"

class EvoOrbitalStrikeProjectile final : public AreaProjectile {
public:
    static constexpr float LASER_IMPACT_INTERVAL = 1; // seconds

    void SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) override;
    void PhysicsStep() override;

private:
    void SpawnImpact() const;

    float time = 0; // seconds toward the next flash
};
