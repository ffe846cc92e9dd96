// The bubble over a chest bar that lists what a chest holds, its arrow on the chest and the bubble kept inside the
// bar. It stays until the screen that owns the bar closes it.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/data/items/item.h"

class MissionChestRewardPreview final : public Component {
public:
    void Show(const ItemList& rewards, Vec3 pointerPosition, SceneObject* rewardBackground);
    void Hide();
};
