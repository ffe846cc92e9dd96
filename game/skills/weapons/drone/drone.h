// A drone that hovers beside the hero and bombs the ground round an aiming point, which circles him at RANGE. It drops
// NUMBER bombs over DURATION, each within SIZE of that point, and never looks for enemies.
#pragma once

#include "engine/tweens/tween.h"
#include "game/skills/weapons/weapon_controller.h"

class Drone : public WeaponController {
public:
    void Describe(Fields& fields) override;
    void Init(std::shared_ptr<Weapon> served) override;
    void ResetWeaponFiring() override;
    void Destroy() override;
    void PhysicsStep() override { SetDroneRotation(); }
    void Update() override { DroneModelMovement(); }

protected:
    Routine FireCycle() override;

    Ref<SceneObject> model; // the visible body, which bobs inside `drone`

private:
    void SetWeaponParent(SceneObject& hero) override;
    void InitProjectile() override;
    bool IsEvolved() const;
    void SetDroneModel();
    // Lets the body bob.
    void SetYAnimation() const;
    // Lets the drone drift after the hero.
    void DroneModelMovement();
    // Turns it toward the aiming point.
    void SetDroneRotation();
    void SetAimingArea();
    // The marker that lies on a bomb's spot.
    SceneObject& GetAimingArea(Vec3 spot) const;
    Vec3 GetTargetPosition() const;
    Vec3 GetSpawnPos() const;

    float aimingAreaRotationDuration = 6; // seconds a turn
    float droneMovementSmoothTime = 0.3f; // seconds
    Ref<SceneObject> aimingPoint;         // its parent spins
    Ref<SceneObject> movementPosition;    // what the drone follows

    Ref<SceneObject> drone;
    Ref<SceneObject> rightSpawnPos;
    Ref<SceneObject> leftSpawnPos;
    Tween rotationSequence;
    int index = 0; // of the bomb within its cycle
    Vec3 velocity{0};
};
