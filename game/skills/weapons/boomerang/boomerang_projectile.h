// Glides out by RANGE, turns, and speeds back past the hero until it leaves the screen. Hits never spend it.
#pragma once

#include "game/skills/projectiles/contact_projectile.h"

class BoomerangProjectile : public ContactProjectile {
public:
    void SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) override;
    void PhysicsStep() override { OnMovement(); }
    void Update() override { GetOutOfScreenCheck(); }

protected:
    virtual void SetBoomerangMovement();

private:
    void TurnBack();
};
