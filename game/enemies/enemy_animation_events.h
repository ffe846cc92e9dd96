// Lets the clips of an enemy's model set its pace, so that it travels in hops or surges.
#pragma once

#include "engine/scene/component.h"

class EnemyController;

class EnemyAnimationEvents final : public Component {
public:
    void Describe(Fields& fields) override;

    // 0 stops the enemy, and 1 is its own speed.
    void AnimationSpeedFactor(float speedFactor);

private:
    Ref<EnemyController> enemyController;
};
