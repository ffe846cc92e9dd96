// A field that also slows each enemy that it hits on the way in, until that enemy leaves.
#pragma once

#include "game/skills/projectiles/area_projectile.h"

class EvoForcefieldProjectile final : public AreaProjectile {
public:
    static constexpr float SPEED_FACTOR = 0.6f;

    void OnTriggerExit(Collider& other) override;

private:
    void OnEnemyEnter(EnemyController& enemy, const Collider& collider) override;
};
