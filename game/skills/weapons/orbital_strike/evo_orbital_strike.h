// Strikes NUMBER places at once, each with a ring of six beams that spiral into its centre over DURATION, at half a
// turn a second for each unit of SPEED.
#pragma once

#include "game/skills/weapons/weapon_controller.h"

class EvoOrbitalStrike final : public WeaponController {
public:
    static constexpr float RADIUS = 6;
    static constexpr int PROJECTILE_NUMBER = 6; // beams in a ring

    // Ages the areas.
    void PhysicsStep() override;

private:
    Routine FireCycle() override;
    // A volley: one ring for each of NUMBER targets.
    void SetProjectileGroup();
    // One ring, round `currentTargetPosition`.
    void InitProjectile() override;
    // One beam of a ring. A stat change does not call it off.
    Routine SetProjectilesInternal(Ref<SceneObject> projectileParent, Vec3 position);
    Vec3 GetCenterPosition(const SceneObject* victim) const;
    std::vector<Vec3> GetProjectilePositions(int number) const;

    Vec3 currentTargetPosition{0};
};
