// The one ordinary enemy that shoots: at a steady pace, the way that it faces. Its mini-boss only chases.
#pragma once

#include "game/enemies/regular_enemy.h"

class Worm final : public RegularEnemy {
public:
    void Describe(Fields& fields) override;

private:
    void Init() override;
    Routine KeepFiring();
    void Fire();

    Ref<SceneObject> spawnPos; // its mouth
};
