// The plain hostile shot: it grows out of nothing, flies straight, and shrinks away at the end of its lifetime.
#pragma once

#include "game/enemies/shots/enemy_projectile_controller.h"

class EnemyProjectile : public EnemyProjectileController {
public:
    void Describe(Fields& fields) override;
    void PhysicsStep() override;

protected:
    void Init() override;
    void AppearProjectile() override;
    void DisappearProjectile() override;
};
