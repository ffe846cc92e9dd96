// The particles that carry a reward to its counter, and count it up as they arrive.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/items/item_type.h"

#include <cstdint>
#include <string>

class Text;

class UiCollectibleItemManager final : public Component, public Singleton<UiCollectibleItemManager> {
public:
    // `targetTextField` is null for a counter without a number.
    void AddEffect(ItemType type, SceneObject& parent, int particleCount, Vec3 sourcePosition, float disperseDistance, SceneObject& targetGraphic, Text* targetTextField, std::int64_t addedCount, std::string textSuffix);
};
