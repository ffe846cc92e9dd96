// A rock that falls, harmless, onto the point where it was set up, and then explodes there for a moment.
#pragma once

#include "game/skills/projectiles/area_projectile.h"

class EvoSGradeMeteorite final : public AreaProjectile {
public:
    void Describe(Fields& fields) override;
    void SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) override;

private:
    Routine MeteoritePhases();
    void SetMeteorite();
    void SetExplosion();
    void SetExploding(bool exploding);

    Ref<SceneObject> meteorite;
    Ref<SceneObject> explosion;
    float startHeight = 10;
    float endHeight = 0;
    float maxLifeTime = 1;           // seconds
    float meteoritePhaseTime = 0.3f; // seconds of that in which it falls
};
