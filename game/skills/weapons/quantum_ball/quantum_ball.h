// Launches bouncing balls at random targets; each lives for DURATION. The evolved form is the same with other balls.
#pragma once

#include "game/skills/weapons/target_list_weapon.h"

class QuantumBall final : public TargetListWeapon {
private:
    void InitProjectile() override;
};
