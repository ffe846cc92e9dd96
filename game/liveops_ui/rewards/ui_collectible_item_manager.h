// The particles that carry a reward to its counter: they scatter, fly there one after another, and count it up as they
// arrive. The manager is also their pool, and knows the menus' counters.
#pragma once

#include "engine/core/math.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/core/pools/object_pool.h"
#include "game/data/items/item.h"
#include "game/data/items/item_type.h"

#include <cstdint>
#include <memory>
#include <string>

class Text;

class UiCollectibleItemManager final : public ObjectPool, public Singleton<UiCollectibleItemManager> {
public:
    // Sends particles to the menu's counters, from the middle of the screen or from a point in the world.
    static void ShowRewardParticles(const ItemList& items);
    static void ShowRewardParticles(const ItemList& items, Vec3 sourcePosition);

    // `addedCount` has been granted already. `targetTextField` is null for a counter without a number. The position and
    // the distance are in world units.
    void AddEffect(ItemType type, SceneObject& parent, int particleCount, Vec3 sourcePosition, float disperseDistance,
                   SceneObject& targetGraphic, Text* targetTextField, std::int64_t addedCount, std::string textSuffix);

private:
    struct Effect;

    void Init() override {}
    Routine Play(std::shared_ptr<Effect> effect);
    // Gives the seconds for which the new particle scatters.
    float Launch(Effect& effect);
    void Collect(Effect& effect, int index);
    void Flash(const Effect& effect);
};
