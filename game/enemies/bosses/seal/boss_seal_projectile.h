// A glob of poison, which flies in one high arc and leaves a puddle where it lands.
#pragma once

#include "game/data/skills/poison_type.h"
#include "game/enemies/bosses/aiming_area.h"
#include "game/enemies/shots/enemy_projectile_controller.h"

#include <string>

class BossSealProjectile final : public EnemyProjectileController {
public:
    // The mark ends with the glob.
    void Lob(Vec3 target, AimingArea mark);

    void Describe(Fields& fields) override;
    void OnRecycle() override;

private:
    // Its collider stays with it, so that it passes over the hero.
    void SetStartPosition(Vec3 position, float /*yScale*/) override { Object().SetPosition(position); }
    void Land();

    PoisonType poison = PoisonType::PURPLE;
    float jumpHeight = 10;
    float growTime = 0; // seconds in which it swells from nothing
    std::string landingSound;
    AimingArea aimingArea;
};
