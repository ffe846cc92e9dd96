// A field that also slows each enemy that it hits on the way in, until that enemy leaves, or the field goes.
#pragma once

#include "game/skills/projectiles/area_projectile.h"

class EvoForcefieldProjectile final : public AreaProjectile {
public:
    static constexpr float SPEED_FACTOR = 0.6f;

    void OnTriggerExit(Collider& other) override;
    // A field that goes back to its pool hears no one leave, so it lets go of all whom it has slowed.
    void OnRecycle() override;

private:
    void OnEnemyEnter(EnemyController& enemy, const Collider& collider) override;

    std::vector<ObjectUse> slowed; // the enemies that it has slowed and that are still inside
};
