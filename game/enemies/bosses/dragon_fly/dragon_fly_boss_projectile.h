// The dragonflies' blast: a sphere that swells from a point on the ground.
#pragma once

#include "game/enemies/shots/enemy_projectile_controller.h"

class DragonFlyBossProjectile final : public EnemyProjectileController {
public:
    // At scale 1. The full blast is small enough for a hero who runs at the first warning to get clear.
    static constexpr float RADIUS = 0.24f;

    // Grows from nothing to the scale `size`.
    void Expand(float size, float duration);

    void Describe(Fields& fields) override;
    void PhysicsStep() override;

private:
    void DisappearProjectile() override { Recycle(); }
};
