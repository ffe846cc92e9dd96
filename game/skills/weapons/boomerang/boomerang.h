// Throws volleys of boomerangs at the closest target.
#pragma once

#include "game/skills/weapons/weapon_controller.h"

class Boomerang : public WeaponController {
protected:
    // Sends a boomerang on its way, spinning about `spinAxis`.
    void Throw(ProjectileController& boomerang, Vec3 spinAxis);

private:
    void InitProjectile() override;
};
