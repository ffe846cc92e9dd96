// A wave that rolls through every enemy in its way.
#pragma once

#include "game/skills/projectiles/contact_projectile.h"

class EvoShotgunProjectile final : public ContactProjectile {
public:
    void PhysicsStep() override;
    void Update() override;
};
