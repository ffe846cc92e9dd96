// Throws NUMBER boomerangs once. They travel with the hero, in figures of eight that are turned evenly about him.
#pragma once

#include "game/skills/weapons/boomerang/boomerang.h"

class EvoBoomerang final : public Boomerang {
public:
    void Describe(Fields& fields) override;

private:
    Routine Firing() override;
    void InitProjectile() override;

    float generateInterval = 0; // seconds between two throws
    int index = 0;              // of the one that is being thrown
};
