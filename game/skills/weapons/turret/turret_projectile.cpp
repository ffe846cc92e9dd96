/*
 * Moves the shot in each physics step and destroys it once it is off the screen.
 */
#include "game/skills/weapons/turret/turret_projectile.h"

REGISTER_COMPONENT(TurretProjectile);

void TurretProjectile::PhysicsStep() {
    OnMovement();
    GetOutOfScreenCheck();
}

void TurretProjectile::GetOutOfScreenCheck() {
    if (IsOutOfScreen()) Hit(DESTROY);
}
