// A beam from one eye of the evolved drone. It grows, sweeps over the ground while it fans from side to side, and then
// lets go of the eye and vanishes. It hits whatever enters it, and is in no weapon's books.
#pragma once

#include "engine/core/math.h"
#include "framework/core/pools/reusable_object.h"

class Beam;
class WeaponController;

class EvoDroneLaserProjectile final : public ReusableObject {
public:
    // Seconds.
    static constexpr float APPEAR_INTERVAL = 0.075f;
    static constexpr float MOVEMENT_DURATION = 1.05f;
    static constexpr float DISAPPEAR_INTERVAL = 0.2f;
    static constexpr float LIFE_TIME = APPEAR_INTERVAL + MOVEMENT_DURATION + DISAPPEAR_INTERVAL;

    static constexpr float LASER_DAMAGE_FACTOR = 2.5f;

    // Starts it at its parent, the eye. `sign` is the side toward which it fans first.
    void Init(WeaponController& firedBy, float sign);

    void Describe(Fields& fields) override;
    void OnRecycle() override;
    void LateUpdate() override { SetLaserImpactPosition(); }
    void OnTriggerEnter(Collider& other) override;

private:
    // Grows, sweeps and vanishes.
    void LaserProjectile();
    void Fan(float sign);
    // Ends the picture of the beam at the ground, and keeps the impact there.
    void SetLaserImpactPosition();

    Ref<WeaponController> weaponController;
    Ref<SceneObject> laserParent; // fans
    Ref<Beam> laser;              // its z scale is the beam's length
    Ref<SceneObject> laserImpact;
};
