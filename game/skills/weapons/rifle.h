// A two-handed gun: it fires all NUMBER shots in one frame, with the hero's firing animation, and then reloads.
#pragma once

#include "game/skills/weapons/gun.h"

class Rifle : public Gun {
public:
    void Init(std::shared_ptr<Weapon> served) override;
    void LateUpdate() override { SetRotationOffsetInAnimation(); }

protected:
    Routine Firing() override;
    Routine FireCycle() override;

    int shotIndex = 0; // of the shot that is being fired, within its volley

private:
    void Shoulder(float cooldown) const;
};
