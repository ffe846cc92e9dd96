/*
 * Fills the shop's cards from the host's offers and turns presses into ads, purchase events and
 * analytics. Loading checks that the cards fit the offers; the first show then writes the cards
 * and starts listening for the no-ads purchase, while the premium card is refreshed on each show.
 * Gems are only announced here, through events, and closing goes through a command to the main UI
 * manager. The pattern behind the cards scrolls by itself from its own start position.
 */
#include "framework/common_ui/built_in_shop_menu.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/common_ui/common_ui_events.h"
#include "framework/common_ui/common_ui_offers.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/time/game_time.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/services/analytics/analytics.h"
#include "framework/services/funnels/journey.h"

#include <fmt/core.h>

REGISTER_COMPONENT(BuiltInShopMenu);
REGISTER_COMPONENT(BuiltInShopGemButton);
REGISTER_COMPONENT(ShopButton);
REGISTER_COMPONENT(BuiltInShopBackgroundGemGroup);

namespace {

constexpr const char* CARDS = "Contents/Gems";
constexpr const char* PREMIUM = "Contents/Premium";

} // namespace

void BuiltInShopMenu::Describe(Fields& fields) {
    fields.Action("OnBackPressed", this, &BuiltInShopMenu::OnBackPressed);
    fields.Action("OnGemsPressed", this, &BuiltInShopMenu::OnGemsPressed);
    fields.Action("OnPremiumPressed", this, &BuiltInShopMenu::OnPremiumPressed);
    // The actions are registered on every pass; the checks below look at the scene's children and
    // matter only while it loads.
    if (!fields.IsLoading()) return;
    const SceneObject* cards = Object().FindChild(CARDS);
    fields.Check(cards != nullptr, fmt::format("the shop needs its cards in \"{}\"", CARDS));
    // Child 0 is the free card and needs no pack, so five children ask for four packs.
    const int packCards = cards->ChildCount() - 1;
    // A card without a pack would make InitProducts throw when it asks for that pack. More packs
    // than cards is accepted, and the surplus ones get no card.
    fields.Check(packCards <= CommonUiOffers::PackCount(),
                 fmt::format("the shop has {} pack cards, but the offers have {} packs", packCards,
                             CommonUiOffers::PackCount()));
}

void BuiltInShopMenu::OnShow() {
    // The exchange returns the old value, so only the first show gets in. Without it, each show
    // would add one more listener.
    if (!std::exchange(initialized, true)) {
        EventManager::AddListener<Events::Monetization::NoAdsPurchased>(this, &BuiltInShopMenu::UpdatePremium);
        InitProducts();
    }
    UpdatePremium();
    Journey::Send("ShopMenu");
}

bool BuiltInShopMenu::HandleBackButton() {
    Hide();
    return true;
}

// The index is the card's child number, which is also its pack number. The analytics name counts
// from 1 with the free card included, so pack 1 is sent as "Gem_2" although its product is
// "gems-1".
void BuiltInShopMenu::OnGemsPressed(int index) {
    if (index == 0) {
        // Nothing is paid at the press; the gems are announced from the callback.
        AdManager::ShowRewardedAd("shop-free-gems", [this] { OnFreeGemsEarned(); });
        return;
    }
    Analytics::SendIapStart("Gem", fmt::format("Gem_{}", index + 1), "Shop");
    EventManager::Call(Events::Monetization::Purchased(CommonUiOffers::PackId(index)));
    Analytics::SendEarnGems(CommonUiOffers::Pack(index).gems, AnalyticsTypes::GemSource::IAP);
}

// Taking the pack refreshes the card through the purchase's event.
void BuiltInShopMenu::OnPremiumPressed() {
    // A press by a player who already owns the pack raises no second purchase.
    if (!AdManager::IsNoAdsOwned()) CommonUiOffers::TakeNoAdsOffer();
}

void BuiltInShopMenu::Hide() {
    UiManagerBase::Main().Invoke("HideShop");
}

// Once: a later change of the packs does not reach the cards.
void BuiltInShopMenu::InitProducts() {
    SceneObject& cards = Object().Child(CARDS);
    SceneObject& free = cards.Child(0);
    free.Get<Text>("TopStroke/Title").SetText(std::to_string(CommonUiOffers::FreeGems()));
    // The free card has the same parts as a pack card, so its price has to give way to the ad
    // group.
    free.Child("TopStroke/Price").SetActive(false);
    free.Child("TopStroke/AdGroup").SetActive(true);
    // Child numbers and pack numbers agree from 1 on: child 3 shows Pack(3), the third entry of
    // the table.
    for (int pack = 1; pack < cards.ChildCount(); ++pack) {
        SceneObject& card = cards.Child(pack);
        card.Get<Text>("TopStroke/Title").SetText(std::to_string(CommonUiOffers::Pack(pack).gems));
        card.Get<Text>("TopStroke/Price").SetText(CommonUiOffers::Pack(pack).label);
    }
}

void BuiltInShopMenu::UpdatePremium() {
    SceneObject& premium = Object().Child(PREMIUM);
    const bool owned = AdManager::IsNoAdsOwned();
    premium.Child("PurchaseDetails").SetActive(!owned);
    // The label is written only while the details that contain it are visible.
    if (!owned) premium.Get<Text>("PurchaseDetails/Price").SetText(CommonUiOffers::NoAdsLabel());
    premium.Child("PurchasedGroup").SetActive(owned);
}

// Nothing tells the host otherwise that the ad has paid.
void BuiltInShopMenu::OnFreeGemsEarned() {
    const int amount = CommonUiOffers::FreeGems();
    Analytics::SendEarnGems(amount, AnalyticsTypes::GemSource::AD);
    EventManager::Call(Events::UI::GemsEarned(amount, AnalyticsTypes::GemSource::AD));
}

void ShopButton::Describe(Fields& fields) {
    fields.Action("OnPressed", this, &ShopButton::OnPressed);
}

void ShopButton::OnPressed() {
    UiManagerBase::Main().Invoke("ShowShop");
}

void BuiltInShopBackgroundGemGroup::Start() {
    rect = Object().Get<RectTransform>();
    // The scroll is measured from this position, so the pattern has to stand at its resting place
    // when the component starts.
    initialPosition = rect->GetAnchoredPosition();
    canvas = Object().FindInParents<Canvas>();
}

void BuiltInShopBackgroundGemGroup::Update() {
    if (!IsScrolling()) return;
    // Unscaled time keeps the pattern moving while the game's own time is slowed or stopped.
    currentMovement += GameTime::UnscaledDeltaTime() * SPEED;
    // Subtracting a tile instead of going back to 0 keeps the overshoot: 197.2 becomes 0.2, so the
    // jump does not show. At 10 units a second this happens about every 19.7 seconds.
    if (currentMovement > MAX_MOVEMENT) currentMovement -= MAX_MOVEMENT;
    rect->SetAnchoredPosition({initialPosition.x + currentMovement, initialPosition.y});
}

// A hidden shop disables its canvas, which stops the scroll where it is.
bool BuiltInShopBackgroundGemGroup::IsScrolling() const {
    // A group with no canvas above it scrolls whenever it is active.
    return Object().IsActiveInHierarchy() && (!canvas || canvas->IsEnabled());
}
