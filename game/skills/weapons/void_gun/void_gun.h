// A rifle whose bullets do no damage themselves, but open black holes. The evolved form is the same, with meteorites.
#pragma once

#include "game/skills/weapons/rifle.h"
#include "game/skills/weapons/void_gun/meteor_shower.h"
#include "game/skills/weapons/void_hole.h"

class VoidGun final : public Rifle {
public:
    using Hole = VoidHole;

    void Describe(Fields& fields) override;
    // SIZE is that of the holes: the bullets keep their own.
    void SetProjectileRange(SceneObject&) override {}

private:
    void InitProjectile() override;

    MeteorShower meteorites;
};
