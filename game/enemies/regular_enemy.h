// Every ordinary enemy and mini-boss. The kinds differ in their figures, their config rows and the three switches
// below, all of which are data: see data/templates/enemies.
#pragma once

#include "game/enemies/enemy_controller.h"

class RegularEnemy : public EnemyController {
public:
    void Describe(Fields& fields) override;
    void PhysicsStep() override;

protected:
    void Init() override;

private:
    bool randomPhase = true;       // starts its "Move" clip anywhere
    bool fixedHeading = false;     // aims at the hero as it spawns: the only aim that a straight flier ever takes
    bool walksWhilePushed = false; // does not wait for a knock-back to end
};
