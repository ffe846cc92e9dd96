// A boss's plain shot: the queen's spines, the plant's seeds, the fire rock's fireballs. Unlike an ordinary enemy's, it
// flies on outside the view, and may come back off the wall.
#pragma once

#include "game/enemies/shots/enemy_projectile.h"

class BossProjectile : public EnemyProjectile {
protected:
    void GetOutOfScreenCheck() override {}
};
