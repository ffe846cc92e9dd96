// Places NUMBER walking turrets, once, and keeps sending them to new places on a ring of radius RANGE round the hero.
#pragma once

#include "game/skills/weapons/weapon_controller.h"

class EvoTurretUnit;

class EvoTurret final : public WeaponController {
public:
    static constexpr float TURRET_UNIT_MOVEMENT_INTERVAL = 0.75f; // seconds
    static constexpr int MINIMUM_PLACEHOLDER_COUNT = 18;

    void Describe(Fields& fields) override;
    void Init(std::shared_ptr<Weapon> served) override;
    // Refreshes the units where they stand. Their placing and their walks go on.
    void ResetWeaponFiring() override;

private:
    Routine Firing() override;
    void InitProjectile() override;
    Routine PlaceUnits();
    Routine SetTurretUnitMovementPosition();
    // The ring, and a place on it for each unit: offsets from the hero.
    std::vector<Vec3> SetTurretUnitPositions() const;
    std::vector<Vec3> GetTurretUnitMovementTargets() const;

    float generationInterval = 0; // seconds between placing two units
    std::vector<Ref<EvoTurretUnit>> turretUnits;
    Vec3 currentProjectilePos{0};
};
