// A ball that bounces off enemies, which it hurts, off walls, and off the edges of the screen and of the arena. It has
// no collider, and never spends its pierce budget.
#pragma once

#include "game/skills/projectiles/projectile_controller.h"

class QuantumBallProjectile final : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void PhysicsStep() override;
    // Bounces off an edge that it has passed, unless it is already on its way back.
    void Update() override;

private:
    // Sweeps ahead, so that the ball turns before it sinks in.
    void Raycasting(bool recycleByHit, bool useModelScale) override;
    void BounceOff(const Collider& obstacle, bool recycleByHit);

    Ref<SceneObject> rotary;
    LayerMask obstacleLayers;
};
