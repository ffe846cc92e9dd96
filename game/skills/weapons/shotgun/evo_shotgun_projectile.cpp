/*
 * Moves the wave each physics step, and checks each frame whether it has left the screen.
 */
#include "game/skills/weapons/shotgun/evo_shotgun_projectile.h"

REGISTER_COMPONENT(EvoShotgunProjectile);

void EvoShotgunProjectile::PhysicsStep() {
    OnMovement();
}

void EvoShotgunProjectile::Update() {
    GetOutOfScreenCheck();
}
