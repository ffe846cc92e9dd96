// A blade in the hero's hand. Each swing leaves a slash that hits a sector of RANGE degrees and radius SIZE in front of
// him. The evolved form differs in its blade, its slash and the weight of its swing.
#pragma once

#include "game/skills/weapons/weapon_controller.h"

class LightSword final : public WeaponController {
public:
    void Describe(Fields& fields) override;
    void Init(std::shared_ptr<Weapon> served) override;
    void ResetWeaponFiring() override;
    void Update() override;

    // Seconds that a slash takes to sweep its sector.
    float GetRotationDuration() const { return weapon->Range() / (weapon->Speed() * 360); }

private:
    Routine Firing() override;
    Routine FireCycle() override;
    void InitProjectile() override;
    void RaiseSword() const;
    // Turns the weapon to the edge of the sector at which the sweep begins.
    void SetAngle();

    float swingWeight = 0.8f; // of the sword's layer in the hero's animation
};
