// Fires NUMBER short-lived pellets at once, fanned evenly over RANGE degrees.
#pragma once

#include "game/skills/weapons/rifle.h"

class Shotgun : public Rifle {
public:
    void Update() override;

protected:
    // Degrees from the barrel at which that pellet leaves.
    virtual float GetAngle(int index) const;

private:
    void InitProjectile() override;
};
