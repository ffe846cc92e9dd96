// A turret on legs. It fires from its muzzles in turn, every INTERVAL, whether it stands or walks.
#pragma once

#include "game/skills/weapons/turret/turret_unit.h"

class Animator;

class EvoTurretUnit final : public TurretUnit {
public:
    static constexpr float SPEED = 22; // units a second

    void MoveTowardsTarget(Vec3 place);

    void Describe(Fields& fields) override;
    void PhysicsStep() override {}
    void Update() override;
    // After the legs have turned, so that the head keeps its aim.
    void LateUpdate() override { TurnToTarget(); }
    void OnRecycle() override;

private:
    void WeaponFiring() override;

    Ref<Animator> legs;
    Tween movementTween;
    Tween bodyRotationSequence;
    float firingTime = 0; // seconds toward the next shot
};
