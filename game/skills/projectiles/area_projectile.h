// A damaging area that hits an enemy as it enters, and then not again for a while. With `hitsWhileInside="true"` it
// goes on hitting those that stay. Enemies are knocked away from where it was set up.
#pragma once

#include "game/skills/projectiles/contact_projectile.h"

class AreaProjectile : public ContactProjectile {
public:
    void Describe(Fields& fields) override;
    // Ages the hit list.
    void PhysicsStep() override;
    void OnTriggerStay(Collider& other) override;

protected:
    // Seconds before the same enemy can be hit again: the weapon's COOLDOWN, unless overridden.
    virtual float HitInterval() const;
    void OnEnemyEnter(EnemyController& enemy, const Collider& collider) override;
    // Also puts the enemy on the hit list.
    void HitEnemy(EnemyController& enemy, bool recycleByHit) override;

    bool hitsWhileInside = false;
};
