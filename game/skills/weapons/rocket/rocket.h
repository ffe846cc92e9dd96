// Launches volleys of rockets at random targets. The evolved form differs in its rockets, which are lobbed.
#pragma once

#include "game/skills/weapons/weapon_controller.h"

class Rocket final : public WeaponController {

private:
    void InitProjectile() override;
};
