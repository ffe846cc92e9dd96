// A thrown blade: it flies straight, and pierces by its budget. With a "rotary" it spins as it flies.
#pragma once

#include "game/skills/projectiles/contact_projectile.h"

class KnifeProjectile final : public ContactProjectile {
public:
    void Describe(Fields& fields) override;
    void SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) override;
    void PhysicsStep() override { OnMovement(); }
    void Update() override { GetOutOfScreenCheck(); }

private:
    void OnEnemyEnter(EnemyController& enemy, const Collider& collider) override;

    Ref<SceneObject> rotary;
};
