// A rocket that is lobbed onto its target, and blows up in a huge blast where it lands or at the first enemy on its
// way.
#pragma once

#include "game/skills/weapons/rocket/rocket_projectile.h"

class EvoRocketProjectile final : public RocketProjectile {
public:
    static constexpr float EXPLOSION_SIZE = 10; // radius

    // Starts the jump.
    void OnMovement() override;
    void PhysicsStep() override;
    // It does not roll, and looks for the edge of the screen at each step.
    void Update() override {}

private:
    void SetStartPosition(Vec3 position, float yScale) override;
    void OnEnemyEnter(EnemyController& enemy, const Collider& collider) override;
    // Points the model along the arc.
    void SetModelAngle() const;
    void Detonate();
};
