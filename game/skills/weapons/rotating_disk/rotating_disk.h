// Spins NUMBER disks round the hero for DURATION, and then rests. The disks hang under the spinning part, so the
// weapon's scale, which is RANGE, carries them along.
#pragma once

#include "game/skills/weapons/weapon_controller.h"

class RotatingDisk : public WeaponController {
public:
    void Describe(Fields& fields) override;
    void Update() override;

protected:
    // Sets the scale of the circle as an activation begins.
    virtual void ScaleCircle() { SetWeaponRange(Object()); }

private:
    Routine FireCycle() override;
    void InitProjectile() override;

    Ref<SceneObject> rotary;
};
