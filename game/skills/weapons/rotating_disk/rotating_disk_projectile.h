// One disk of the circle. It knocks enemies away from the hero, and cuts their shots out of the air.
#pragma once

#include "game/skills/projectiles/contact_projectile.h"

class RotatingDiskProjectile final : public ContactProjectile {
public:
    void OnTriggerEnter(Collider& other) override;
};
