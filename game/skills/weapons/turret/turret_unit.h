// One turret. It rises out of the ground, and every INTERVAL turns to the closest target and fires at it.
#pragma once

#include "engine/tweens/tween.h"
#include "game/skills/projectiles/projectile_controller.h"

class TurretUnit : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    void SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) override;
    void PhysicsStep() override { TurnToTarget(); }
    void OnRecycle() override;

protected:
    // Starts its firing anew.
    virtual void WeaponFiring();
    // The closest one; empty when there is none.
    ObjectUse GetTarget() const;
    void TurnToTarget();
    // One shot from the next muzzle, if it has a target and the run is being played.
    void SetProjectiles();

    ObjectUse target;

private:
    void AppearAnimation() const;
    Routine KeepFiring();

    Ref<SceneObject> head;                    // turns
    std::vector<Ref<SceneObject>> spawnPoses; // the muzzles
    size_t pipeIndex = 0;                     // of the next one
    Tween rotationSequence;
};
