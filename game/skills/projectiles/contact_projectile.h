// A shot of the hero's that acts on whatever enters its trigger: it hits enemies without being spent, and breaks
// boxes.
#pragma once

#include "game/skills/projectiles/projectile_controller.h"

class ContactProjectile : public ProjectileController {
public:
    void OnTriggerEnter(Collider& other) override;
    // Ends its tweens, and the spins of its children.
    void OnRecycle() override;

protected:
    virtual void OnEnemyEnter(EnemyController& enemy, const Collider& collider);
};
