// Raises NUMBER turrets on a ring round the hero. They stand for DURATION and blow up; COOLDOWN later a new set rises
// round wherever he is then.
#pragma once

#include "game/skills/weapons/weapon_controller.h"

class Turret final : public WeaponController {
public:
    static constexpr int MINIMUM_PLACEHOLDER_COUNT = 28;

    void Describe(Fields& fields) override;
    // Ages the units.
    void Update() override;

private:
    Routine FireCycle() override;
    void InitProjectile() override;
    // An offset from the hero for each unit.
    std::vector<Vec3> GetTurretUnitPosition() const;

    float minRadius = 8.5f; // of the ring
    float maxRadius = 9.5f;
    float generationInterval = 0; // seconds between two units of a set
    Vec3 currentTurretUnitPosition{0};
};
