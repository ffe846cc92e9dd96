/*
 * Sorts what a disk touches: enemy shots are destroyed, and everything else goes to the base
 * class. The weapon's position is saved first, so it is current when the base handler runs.
 */
#include "game/skills/weapons/rotating_disk/rotating_disk_projectile.h"

#include "engine/physics/collider.h"
#include "game/enemies/shots/enemy_projectile_controller.h"
#include "game/skills/weapons/weapon_controller.h"

REGISTER_COMPONENT(RotatingDiskProjectile);

void RotatingDiskProjectile::OnTriggerEnter(Collider& other) {
    savedPosition = weaponController->Object().Position();
    if (!other.Object().HasTag("EnemyShot")) return ContactProjectile::OnTriggerEnter(other);
    if (auto* shot = other.Object().FindInParents<EnemyProjectileController>()) shot->Hit(DESTROY);
}
