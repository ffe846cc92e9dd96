// The special offers: bundles of equipment and items under an offer id, turned into rewards and granted through the
// reward screen when the player takes one.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/items/item.h"

#include <functional>
#include <string>

struct PurchaseOfferConfig;
struct PurchaseOfferData;

class PurchaseOfferManager final : public Component, public Singleton<PurchaseOfferManager> {
public:
    // The first offer with that id; null, with an error, when there is none.
    const PurchaseOfferData* GetData(const std::string& id) const;
    // Its pieces first, then its items; none for an unknown id.
    ItemList GetRewards(const std::string& id) const;
    void GiveRewards(const std::string& id) const;
    // When the offer may be made; empty for an offer that has no condition.
    static std::function<bool()> GetCondition(const std::string& id);

private:
    void Start() override;
    void Init();

    const PurchaseOfferConfig* config = nullptr;
};
