// The screen that every claim ends in. Closing it grants the pending rewards of RewardScreen::REWARD.
#pragma once

#include "engine/core/math.h"
#include "framework/core/ui/ui_element.h"
#include "game/data/items/item.h"
#include "game/data/items/place.h"

#include <optional>
#include <string>

struct RewardMenuData {
    ItemList rewards;
    Place place = Place::UNKNOWN;
    Vec3 sourcePosition{}; // where the particles start, in the world
    std::optional<std::string> customTitle;
};

class RewardMenu : public UiElement, public ShownWith<RewardMenuData> {
public:
    // The pooled view of that kind of item, with an IRewardUiItem to fill. Throws for NONE.
    static SceneObject& GetUiItem(ItemType type, SceneObject* parent);
};
