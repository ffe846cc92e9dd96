// One day of the daily rewards' calendar: its rewards, claimed or still to come, and a halo on the day on offer.
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "game/data/items/item.h"

class DailyRewardsItem final : public Component {
public:
    static constexpr float HALO_PULSE = 0.5f; // real seconds from dark to bright

    void Init(int dayNumber, bool isAvailable, bool isCurrent, const ItemList& shown);

private:
    ItemList items;
    Ref<SceneObject> rewardsGroup;
    bool initialized = false;
    Tween halo;
};
