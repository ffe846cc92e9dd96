// Sets NUMBER heavy balls on the ground round the hero, where they stay and leap about. The evolved form differs in its
// balls.
#pragma once

#include "game/skills/weapons/weapon_controller.h"

class SpikyBall final : public WeaponController {
private:
    Routine Firing() override { return FireOnce(); }
    void InitProjectile() override;
    // A start point for each ball, inside the arena if one can be found.
    std::vector<Vec3> SetProjectilePosition() const;

    float modelRadius = 0; // of the last ball that was placed, at size 1
};
