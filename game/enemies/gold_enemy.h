// Makes an enemy burst into coins when it dies.
#pragma once

#include "engine/scene/component.h"

class GoldEnemy final : public Component {
public:
    // Scatters heaps of coins around it: more and larger ones for the big enemies.
    void GiveGoldReward(bool isBoss, bool isMiniBoss) const;
};
