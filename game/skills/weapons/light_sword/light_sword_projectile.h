// One slash: a sphere round the hero that counts only what lies in the sector that he faces.
#pragma once

#include "game/skills/projectiles/contact_projectile.h"
#include "game/skills/weapons/light_sword/light_sword.h"

class LightSwordProjectile final : public ContactProjectile {
public:
    void Describe(Fields& fields) override;
    void SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnemyEnter(EnemyController& enemy, const Collider& collider) override;
    void SetSwordSize() const;
    void SetParticle(const LightSword& sword) const;

    std::string effect; // the id of its pooled effect, in which {0} stands for the weapon's level
};
