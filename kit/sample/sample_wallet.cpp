/*
 * Keeps one balance, raised by two events and by direct calls to Add, and has the gem counter
 * follow it.
 */
#include "kit/sample/sample_wallet.h"

#include "engine/core/strings.h"
#include "framework/common_ui/common_ui_events.h"
#include "framework/common_ui/common_ui_offers.h"
#include "framework/common_ui/inventory/gem_group.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"

REGISTER_COMPONENT(SampleWallet);

void SampleWallet::Start() {
    EventManager::AddListener<Events::Monetization::Purchased>(
        this, [this](const Events::Monetization::Purchased& purchase) { OnPurchased(purchase.productId); });
    EventManager::AddListener<Events::UI::GemsEarned>(
        this, [this](const Events::UI::GemsEarned& earned) { Add(earned.amount); });
}

// The counter counts up to it, as the gems that fly to it arrive.
void SampleWallet::Add(int amount) {
    gems += amount;
    // Without a counter the balance still grows; SampleUiManager sets it on the counter at the
    // next start.
    if (GemGroup::Exists()) GemGroup::Instance().UpdateCount(gems);
}

void SampleWallet::OnPurchased(std::string_view productId) {
    // Packs are numbered from 1. An id that matches none, such as another product's, credits
    // nothing.
    for (int pack = 1; pack <= CommonUiOffers::PackCount(); ++pack) {
        if (productId == CommonUiOffers::PackId(pack)) return Add(CommonUiOffers::Pack(pack).gems);
    }
}
