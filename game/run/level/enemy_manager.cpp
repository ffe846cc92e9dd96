/*
 * Registers EnemyManager as a component; its functions are inline in the header.
 */
#include "game/run/level/enemy_manager.h"

REGISTER_COMPONENT(EnemyManager);
