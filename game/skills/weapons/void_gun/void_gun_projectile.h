// A bullet that becomes a black hole: at the first enemy, at RANGE from the hero, or at the edge of the arena.
#pragma once

#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/weapons/void_gun/meteor_shower.h"

class VoidGunProjectile final : public ProjectileController {
public:
    void SetMeteoriteState(MeteorShower shower) { meteorites = shower; }
    void PhysicsStep() override;

private:
    void HitEnemy(EnemyController& enemy, bool recycleByHit) override;
    // Opens the hole where the bullet is, once it has flown its way.
    void CheckBlackHoleAuto_Generation();
    // Also ends the bullet.
    void GenerateBlackHole(Vec3 position);

    MeteorShower meteorites;
};
