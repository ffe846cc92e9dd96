// Launches volleys of rockets at random targets. The evolved form differs in its rockets, which are lobbed.
#pragma once

#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapons/weapon_controller.h"

class Rocket final : public WeaponController {
public:
    void Describe(Fields& fields) override;

private:
    void InitProjectile() override;

    // With no target, it aims at a point of the screen scaled by this.
    float fallbackScreenScale = ProjectileGenerator::OUT_OF_SCREEN_SCALE;
};
