// The base of the pooled view of one item: an icon, a count and an optional halo.
#pragma once

#include "framework/core/pools/reusable_object.h"

struct Item;

class IRewardUiItem : public ReusableObject {
public:
    // Fills the view, with its halo off.
    void Init(const Item& item);
    void SetHalo(bool active);

protected:
    virtual void InitInternal(const Item& item) = 0;
};

// The view of an item that is nothing but a count.
class CountedUiItem final : public IRewardUiItem {
    void InitInternal(const Item& item) override;
};
