// A rocket that flies straight and does no damage itself: at each enemy that it touches it leaves a blast, and pays
// for that out of its pierce budget.
#pragma once

#include "game/skills/projectiles/contact_projectile.h"
#include "game/skills/weapons/rocket/rocket_explosion.h"

class RocketProjectile : public ContactProjectile {
public:
    void Describe(Fields& fields) override;
    void SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) override;
    void PhysicsStep() override { OnMovement(); }
    void Update() override;

protected:
    void OnEnemyEnter(EnemyController& enemy, const Collider& collider) override;
    // Sets the blast off where it is, and spends `cost` of its budget.
    void Explode(RocketExplosion& blast, float cost);

    Ref<SceneObject> model;

private:
    void SetModelAppearEffects() const;
};
