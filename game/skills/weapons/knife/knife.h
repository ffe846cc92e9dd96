// Throws volleys of blades at the closest target. The evolved knife is the same with other blades.
#pragma once

#include "game/skills/weapons/weapon_controller.h"

class Knife final : public WeaponController {
public:
    void Init(std::shared_ptr<Weapon> served) override;

private:
    Routine FireCycle() override;
    void InitProjectile() override;
};
