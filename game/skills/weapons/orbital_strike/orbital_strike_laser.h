// The picture of an orbital strike: a beam whose tip races down from the sky, burns for a moment, and is followed into
// the ground by its tail. It does no damage.
#pragma once

#include "engine/core/math.h"
#include "framework/core/pools/reusable_object.h"

class Beam;
class ParticleSystem;

class OrbitalStrikeLaser final : public ReusableObject {
public:
    static constexpr float ARRIVE_DELAY = 0.25f; // seconds until it reaches the ground

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnRecycle() override;

private:
    Ref<Beam> laser;
    Ref<ParticleSystem> plasma;
};
