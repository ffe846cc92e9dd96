/*
 * Registers the bosses' plain shot as a component that templates can use.
 */
#include "game/enemies/bosses/boss_projectile.h"

REGISTER_COMPONENT(BossProjectile);
