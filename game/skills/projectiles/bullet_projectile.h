// A fast, straight shot that needs no collider: it sweeps its path at every step, pierces by its budget, and ends at
// the edge of the screen.
#pragma once

#include "game/skills/projectiles/projectile_controller.h"

class BulletProjectile final : public ProjectileController {
public:
    void PhysicsStep() override;
};
