// A spike that an evolved ball fires as it lands. It grazes every enemy on its way to the edge of the screen, ignores
// boxes, and is in no weapon's books.
#pragma once

#include "engine/core/math.h"
#include "framework/core/pools/reusable_object.h"

class WeaponController;

class EvoSpikyBallSpikeProjectile final : public ReusableObject {
public:
    static constexpr float SPIKE_DAMAGE_FACTOR = 0.05f;
    static constexpr float SPEED = 40; // units a second

    // Sends it straight away from the ball at `refPosition`, from that offset.
    void Init(WeaponController& firedBy, Vec3 offset, Vec3 refPosition);

    void PhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<WeaponController> weaponController;
};
