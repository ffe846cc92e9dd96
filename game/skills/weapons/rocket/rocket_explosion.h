// The blast of a rocket: for a moment, it hits everything inside its sphere. It is in no weapon's books, and returns to
// the pool by itself.
#pragma once

#include "game/skills/projectiles/contact_projectile.h"

class RocketExplosion final : public ContactProjectile {
public:
    void OnCreate() override;
    void SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) override;
    // For this blast only.
    void SetRadius(float radius);

private:
    void OnEnemyEnter(EnemyController& enemy, const Collider& collider) override;
    Routine WaitForExplosion();

    float usualRadius = 0;
};
