/*
 * Pairs a slowdown with its release: entering enemies are recorded in slowed, and leaving or
 * recycling sets their factor back to 1.
 */
#include "game/skills/weapons/forcefield/evo_forcefield_projectile.h"

#include "game/enemies/enemy_controller.h"

REGISTER_COMPONENT(EvoForcefieldProjectile);

void EvoForcefieldProjectile::OnEnemyEnter(EnemyController& enemy, const Collider&) {
    // An enemy already in the list is not hit, slowed or recorded again here.
    if (CheckEnemyInList(enemy.Object())) return;
    HitEnemy(enemy, false);
    enemy.ForceFieldSpeedFactor(SPEED_FACTOR);
    slowed.emplace_back(enemy.Object());
}

void EvoForcefieldProjectile::OnTriggerExit(Collider& other) {
    EnemyController* enemy = EnemyOf(other);
    if (!enemy) return;
    enemy->ForceFieldSpeedFactor(1);
    std::erase_if(slowed, [&](const ObjectUse& use) { return use.Get() == &enemy->Object(); });
}

// Swapping the list for an empty one keeps old enemies out of this pooled field's next use.
void EvoForcefieldProjectile::OnRecycle() {
    AreaProjectile::OnRecycle();
    // One that has since gone back to its pool comes out again at its own speed.
    for (const ObjectUse& use : std::exchange(slowed, {})) {
        if (SceneObject* object = use.Get()) object->Get<EnemyController>().ForceFieldSpeedFactor(1);
    }
}
