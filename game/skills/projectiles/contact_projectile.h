// A shot of the hero's that acts on whatever enters its trigger: it hits enemies without being spent, and breaks
// boxes.
#pragma once

#include "game/skills/projectiles/projectile_controller.h"

class ContactProjectile : public ProjectileController {
public:
    void OnTriggerEnter(Collider& other) override;

protected:
    // Null unless the collider is an enemy's.
    static EnemyController* EnemyOf(const Collider& collider);

    virtual void OnEnemyEnter(EnemyController& enemy, const Collider& collider);
};
