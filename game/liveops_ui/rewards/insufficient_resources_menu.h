// The pop-up that says by how much a price in coins or gems is out of reach, and leads to where more can be had.
#pragma once

#include "framework/core/ui/ui_element.h"
#include "game/data/items/item_type.h"

#include <cstdint>

struct InsufficientResourcesData {
    ItemType resourceType = ItemType::COIN;
    std::int64_t count = 0; // the whole price
};

class InsufficientResourcesMenu final : public UiElement, public ShownWith<InsufficientResourcesData> {
public:
    using Data = InsufficientResourcesData;

    void Describe(Fields& fields) override;
    void OnShow(const Data& shown) override;
    void OnShow() override;
    void OnGetMorePressed();
    void OnClosePressed();

private:
    Data data;
};
