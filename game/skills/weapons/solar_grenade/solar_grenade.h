// Throws NUMBER grenades onto a circle of radius RANGE round the hero. Each leaves a fire of radius SIZE, which burns
// for DURATION. The evolved form is the same with other grenades and fires.
#pragma once

#include "game/skills/weapons/weapon_controller.h"

#include <string>

class SolarGrenadeFire;

class SolarGrenade final : public WeaponController {
public:
    static constexpr float GRENADE_TIME = 0.65f;

    void Describe(Fields& fields) override;

private:
    Routine FireCycle() override;
    // Lays the fire, still hidden, and throws a grenade at it.
    void InitProjectile() override;
    void InitGrenade(SceneObject& grenade, SolarGrenadeFire& fire) const;

    float grenadeTime = GRENADE_TIME; // seconds of flight
    Vec3 currentProjectilePos{0};     // where the next grenade lands
};
