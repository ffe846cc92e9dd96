// The wave gun: all its waves leave straight along the barrel.
#pragma once

#include "game/skills/weapons/shotgun/shotgun.h"

class EvoShotgun final : public Shotgun {
private:
    float GetAngle(int index) const override;
};
