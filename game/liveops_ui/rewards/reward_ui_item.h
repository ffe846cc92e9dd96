// The base of the pooled view of one item: an icon, a count and an optional halo, with a title and a description for
// the bubble that a tap opens. RewardMenu::GetUiItem hands out the right view for each kind of item.
#pragma once

#include "framework/core/pools/reusable_object.h"

#include <string>

struct Item;

class IRewardUiItem : public ReusableObject {
public:
    // Fills the view, with its halo off.
    void Init(const Item& item);
    void SetHalo(bool active);

    // A view with an empty title opens no bubble.
    virtual std::string GetTitle() const;
    virtual std::string GetDescription() const;

    void OnStart() override;

protected:
    virtual void InitInternal(const Item& item) = 0;
    // Writes "x 12" into the child "Count", or nothing for an empty amount.
    void SetCount(const std::string& amount);
};
