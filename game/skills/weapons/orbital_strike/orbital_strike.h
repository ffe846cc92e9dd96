// Calls beams down on random targets. Where one arrives, an area of radius RANGE burns for DURATION.
#pragma once

#include "game/skills/weapons/target_list_weapon.h"

class OrbitalStrike final : public TargetListWeapon {
private:
    void InitProjectile() override;
    // One strike. A stat change does not call it off.
    Routine SetProjectilesInternal();
};
