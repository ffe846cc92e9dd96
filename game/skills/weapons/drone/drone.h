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
    // Turns the drone toward the aiming point.
    void PhysicsStep() override;
    // Lets the drone drift after the hero.
    void Update() override;

protected:
    Routine FireCycle() override;

    Ref<SceneObject> model; // the visible body, which bobs inside `drone`

private:
    void SetWeaponParent(SceneObject& hero) override;
    void InitProjectile() override;
    bool IsEvolved() const;
    void SetDroneModel();
    void SetAimingArea();
    Vec3 GetTargetPosition() const;
    Vec3 GetSpawnPos() const;

    float aimingAreaRotationDuration = 6; // seconds a turn
    float droneMovementSmoothTime = 0.3f; // seconds
    Ref<SceneObject> aimingPoint;         // its parent spins
    Ref<SceneObject> movementPosition;    // what the drone follows

    Ref<SceneObject> drone;
    Ref<SceneObject> rightSpawnPos;
    Ref<SceneObject> leftSpawnPos;
    Tween turn;
    int index = 0; // of the bomb within its cycle
    Vec3 velocity{0};
};
