// A weapon that picks NUMBER different targets at the start of each cycle, fires at them one after the other, and then
// rests for DURATION + COOLDOWN. It ages its shots, and shows no cooldown.
#pragma once

#include "game/skills/weapons/weapon_controller.h"

class TargetListWeapon : public WeaponController {
public:
    void Update() override;

protected:
    // The target of the shot that is being fired; null when there were too few, or when it has gone since.
    SceneObject* CurrentTarget() const { return currentTarget.Get(); }

private:
    Routine FireCycle() override;

    ObjectUse currentTarget;
};
