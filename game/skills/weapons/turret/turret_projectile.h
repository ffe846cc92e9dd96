// A turret's shot: it flies straight and pierces by its budget. It is in no weapon's books, and outlives its turret.
#pragma once

#include "game/skills/projectiles/contact_projectile.h"

class TurretProjectile final : public ContactProjectile {
public:
    void PhysicsStep() override;

private:
    void GetOutOfScreenCheck() override;
    void OnEnemyEnter(EnemyController& enemy, const Collider&) override { HitEnemy(enemy, true); }
};
