// A ball that bounces off enemies, which it hurts, off walls, and off the edges of the screen and of the arena. It has
// no collider, and never spends its pierce budget.
#pragma once

#include "game/skills/projectiles/projectile_controller.h"

class QuantumBallProjectile final : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    // Shows the spinning core again, which a death may have hidden.
    void SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) override;
    void PhysicsStep() override;
    // Bounces off an edge that it has passed, unless it is already on its way back.
    void Update() override;

    // For a template's own events (the game calls neither): stops it and hides the spinning core.
    void OnDeath();
    // Turns it to the yaw that is the angle, in degrees and unsigned, between +x and the way from `objPos` to
    // `collisionPoint`, and flies on that way at its speed.
    void Reflect(Vec3 collisionPoint, Vec3 objPos);

private:
    // Sweeps ahead, so that the ball turns before it sinks in.
    void Raycasting(bool recycleByHit, bool useModelScale) override;
    void BounceOff(const Collider& obstacle, bool recycleByHit);

    Ref<SceneObject> rotary;
    LayerMask obstacleLayers;
};
