// The blast of a rocket: for a moment, it hits everything inside its sphere. It is in no weapon's books, and returns to
// the pool by itself.
#pragma once

#include "game/skills/projectiles/contact_projectile.h"

class RocketExplosion final : public ContactProjectile {
public:
    void OnCreate() override;
    void SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) override;
    void SetRadius(float radius);
    // Back to that of its template: both kinds of rocket share one pool.
    void ResetRadius() { SetRadius(usualRadius); }

private:
    void OnEnemyEnter(EnemyController& enemy, const Collider& collider) override;
    Routine WaitForExplosion();

    float usualRadius = 0;
};
