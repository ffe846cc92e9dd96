/*
 * Uses the hit list as a cooldown for each enemy: HitEnemy puts the enemy on it, PhysicsStep ages
 * it, and both trigger paths leave alone an enemy that is still listed.
 */
#include "game/skills/projectiles/area_projectile.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "game/enemies/enemy_controller.h"
#include "game/skills/weapon.h"

REGISTER_COMPONENT(AreaProjectile);

void AreaProjectile::Describe(Fields& fields) {
    ContactProjectile::Describe(fields);
    fields("hitsWhileInside", hitsWhileInside);
}

void AreaProjectile::PhysicsStep() {
    UpdateEnemyInCollisionList(HitInterval(), Time::FIXED_STEP);
}

float AreaProjectile::HitInterval() const {
    return weapon->Cooldown();
}

void AreaProjectile::OnEnemyEnter(EnemyController& enemy, const Collider&) {
    if (!CheckEnemyInList(enemy.Object())) HitEnemy(enemy, false);
}

void AreaProjectile::OnTriggerStay(Collider& other) {
    // The list is asked first: most of a crowd is on it, and that spares looking for their controllers.
    if (!hitsWhileInside || CheckEnemyInList(other.Object())) return;
    // The qualified call skips any override of OnEnemyEnter, so an enemy that stays gets the plain
    // hit and not what a subclass does on entry.
    if (EnemyController* enemy = EnemyOf(other)) AreaProjectile::OnEnemyEnter(*enemy, other);
}

void AreaProjectile::HitEnemy(EnemyController& enemy, bool recycleByHit) {
    ContactProjectile::HitEnemy(enemy, recycleByHit);
    AddEnemyToList(enemy.Object());
}
