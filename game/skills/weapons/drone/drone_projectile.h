// A drone's bomb: it flies straight down to its spot, hits what it passes on the way, and bursts on the ground.
#pragma once

#include "game/skills/projectiles/contact_projectile.h"

class DroneProjectile final : public ContactProjectile {
public:
    void PhysicsStep() override { OnMovement(); }
    void Update() override;

private:
    // The collider stays with the bomb, so that it passes over the heads of the crowd.
    void SetStartPosition(Vec3 position, float) override { Object().SetPosition(position); }
    void OnEnemyEnter(EnemyController& enemy, const Collider& collider) override;
};
