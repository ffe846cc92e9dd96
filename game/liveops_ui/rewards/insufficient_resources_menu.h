// The pop-up that says that a price is more than the player has.
#pragma once

#include "framework/core/ui/ui_element.h"
#include "game/data/items/item_type.h"

#include <cstdint>

struct InsufficientResourcesData {
    ItemType resourceType = ItemType::COIN;
    std::int64_t count = 0; // the whole price
};

class InsufficientResourcesMenu : public UiElement, public ShownWith<InsufficientResourcesData> {};
