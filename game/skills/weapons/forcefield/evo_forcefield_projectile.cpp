#include "game/skills/weapons/forcefield/evo_forcefield_projectile.h"

#include "game/enemies/enemy_controller.h"

REGISTER_COMPONENT(EvoForcefieldProjectile);

void EvoForcefieldProjectile::OnEnemyEnter(EnemyController& enemy, const Collider&) {
    if (CheckEnemyInList(enemy.Object())) return;
    HitEnemy(enemy, false);
    enemy.ForceFieldSpeedFactor(SPEED_FACTOR);
}

void EvoForcefieldProjectile::OnTriggerExit(Collider& other) {
    if (EnemyController* enemy = EnemyOf(other)) enemy->ForceFieldSpeedFactor(1);
}
