// Flies a figure of eight about the hero for ever, one lobe ahead of its heading and one behind, once every DURATION.
#pragma once

#include "engine/tweens/curve.h"
#include "engine/tweens/tween.h"
#include "game/skills/weapons/boomerang/boomerang_projectile.h"

class EvoBoomerangProjectile final : public BoomerangProjectile {
public:
    void Describe(Fields& fields) override;

private:
    void SetBoomerangMovement() override;
    // `side` is 1 for the lobe ahead and -1 for the one behind.
    Tween FlyLobe(float side) const;

    Curve ease; // of each lobe
};
