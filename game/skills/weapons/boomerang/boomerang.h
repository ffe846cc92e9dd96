// Throws volleys of boomerangs at the closest target.
#pragma once

#include "game/skills/weapons/weapon_controller.h"

class Boomerang : public WeaponController {
protected:
    // Sends a boomerang on its way, along the heading that it has.
    void Throw(ProjectileController& boomerang);

private:
    void InitProjectile() override;
};
