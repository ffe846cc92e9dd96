// Keeps one damaging area of radius RANGE around the hero. The evolved form differs in its area, which also slows.
#pragma once

#include "game/skills/weapons/weapon_controller.h"

class Forcefield final : public WeaponController {
private:
    Routine Firing() override { return FireOnce(); }
    void InitProjectile() override;
};
