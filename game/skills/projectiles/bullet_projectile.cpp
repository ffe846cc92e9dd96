/*
 * Moves the shot first at each physics step, then raycasts, then checks the screen's edge.
 */
#include "game/skills/projectiles/bullet_projectile.h"

REGISTER_COMPONENT(BulletProjectile);

void BulletProjectile::PhysicsStep() {
    OnMovement();
    Raycasting(true, false);
    GetOutOfScreenCheck();
}
