// The pool of fire that a grenade leaves. It hits every enemy inside it, at once and then every HIT_INTERVAL.
#pragma once

#include "game/skills/projectiles/area_projectile.h"

class SolarGrenadeFire final : public AreaProjectile {
public:
    void Describe(Fields& fields) override;
    // Shows it, and lets it burn for about that many seconds.
    void Init(float lifespan);

private:
    float HitInterval() const override { return HIT_INTERVAL; }
    Routine Animate(float lifespan);

    Ref<SceneObject> fire; // the picture, of scale 1 at rest
};
