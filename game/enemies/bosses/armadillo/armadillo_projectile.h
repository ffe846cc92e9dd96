// The armadillos' lasers. Each starts as a child of an eye; what is seen and what hurts is its own child "Laser", which
// is one unit long until it is stretched.
#pragma once

#include "engine/tweens/tween.h"
#include "game/enemies/shots/enemy_projectile_controller.h"

class ArmadilloLaser : public EnemyProjectileController {
public:
    void Describe(Fields& fields) override;
    void PhysicsStep() override;
    void OnRecycle() override;

protected:
    // Begins a new `sequence`, in which the laser grows out of the eye.
    void Extend();
    // Stretches the laser from the eye to that length.
    Tween Stretch(float length);

    Ref<SceneObject> laser;
    float laserSize = 80;
    float appearInterval = 0.2f; // seconds
    Tween sequence;
};

// A beam that stays in the eye.
class ArmadilloProjectile final : public ArmadilloLaser {
public:
    enum class LaserType { FIXED, MOVABLE };

    void AppearLaser(LaserType laserType, float seconds, float appearSeconds);

    void PhysicsStep() override;

private:
    void DisappearProjectile() override;

    LaserType type = LaserType::FIXED;
};

// A bolt that leaves the eye once it has grown, and flies straight on.
class ArmadilloProjectile2 final : public ArmadilloLaser {
public:
    void Describe(Fields& fields) override;
    void AppearProjectile() override;

private:
    void DisappearProjectile() override { Recycle(); }
    void LeaveEye();
};
