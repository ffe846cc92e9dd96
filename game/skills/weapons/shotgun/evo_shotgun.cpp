/*
 * Overrides the fan with a zero angle for every shot, whatever its index.
 */
#include "game/skills/weapons/shotgun/evo_shotgun.h"

REGISTER_COMPONENT(EvoShotgun);

float EvoShotgun::GetAngle(int) const {
    return 0;
}
