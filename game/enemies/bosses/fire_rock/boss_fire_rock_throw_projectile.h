// A thrown rock. Its object glides level to where the hero stood at the release, while the rock itself, the child
// "Rotary", sinks to the ground.
#pragma once

#include "game/enemies/bosses/aiming_area.h"
#include "game/enemies/shots/enemy_projectile_controller.h"

class BossFireRockThrowProjectile final : public EnemyProjectileController {
public:
    // The mark ends with the rock.
    void ThrowProjectile(AimingArea mark);

    void Describe(Fields& fields) override;
    void OnRecycle() override;

private:
    void AddDestroyEffect() override;

    Ref<SceneObject> rotary;
    AimingArea aimingArea;
};
