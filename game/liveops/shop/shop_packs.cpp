/*
 * Offers the shop's packs and carries out their takes. The card builders hand out data whose
 * callbacks lead back to the press methods; these check and record or charge the take, then pass
 * to an Open method that grants the items and announces the change. The config, the taken packs
 * and the doubled gem packs live in the shared ShopStore, while the two attempt counters live
 * here. The store's config must be set before cards are built or takes are made, and MakeCounters
 * must have run before a free or ad take can succeed.
 */
#include "game/liveops/shop/shop_packs.h"

#include "engine/core/format.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "framework/services/funnels/journey.h"
#include "game/data/items/place.h"
#include "game/data/liveops/shop_config.h"
#include "game/data/time/time_chargeable_value.h"
#include "game/liveops/offers/offer_price.h"
#include "game/liveops/patrol_manager.h"
#include "game/liveops/shop/shop_store.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/user_manager.h"
#include "game/services/rewarded_ad_manager.h"

#include <algorithm>

namespace {

constexpr const char* COIN_FREE = "shop-coin-free";
// This string is both the ad counter's id and the argument of the rewarded ad request, so a change
// here reaches both.
constexpr const char* COIN_AD = "shop-coin-ad";

UserManager& User() {
    return UserManager::Instance();
}

} // namespace

// Keeps a reference, so the store must outlive this object. The config is not read here and may
// still be null.
ShopPacks::ShopPacks(ShopStore& store) : store(store) {}
// Defined here because the header only declares TimeChargeableValue, and unique_ptr needs the
// complete type to delete it.
ShopPacks::~ShopPacks() = default;

void ShopPacks::MakeCounters(const std::function<void(int)>& changed) {
    const ShopConfig* config = store.config;
    coinFreeValue = TimeChargeableValue::Attempts(COIN_FREE, config->coinFreeMax, config->coinFreeRefillTime, changed);
    coinAdValue = TimeChargeableValue::Attempts(COIN_AD, config->coinAdMax, config->coinAdRefillTime, changed);
}

bool ShopPacks::IsAnyFreeItemAvailable() const {
    const auto has = [](const std::unique_ptr<TimeChargeableValue>& counter) { return counter && counter->Get() > 0; };
    return has(coinAdValue) || has(coinFreeValue);
}

bool ShopPacks::HasFreeCoins(bool catchUp) {
    // The catch-up must come before the read, or an attempt gained in this frame would be missed.
    if (catchUp && coinFreeValue) coinFreeValue->CatchUp();
    return coinFreeValue && coinFreeValue->Get() > 0;
}

// Gem packs are remembered by their place in config->gems, so reordering that list would move
// spent doublings to other packs.
bool ShopPacks::IsGemExtraRewardAvailable(int packIndex) const {
    const std::vector<int>& used = store.record.usedGemExtraRewardList;
    return std::ranges::find(used, packIndex) == used.end();
}

// At 150 coins an hour, 8 hours give 1200. GetCoinsUiData and OpenCoin each ask anew, so the
// amount follows the rate at the moment of the call.
int ShopPacks::GetCoinCount(int hours) const {
    return hours * PatrolManager::Instance().GetValuePerHour(ItemType::COIN);
}

// Keeps one item per config entry, in order, for the card. OpenStagePack builds the same list but
// passes it through ProcessItems before the grant.
ItemList ShopPacks::GetStageRewardItems(const std::vector<ItemTypeCount>& items) {
    ItemList list;
    for (const ItemTypeCount& item : items) list.push_back(InventoryManager::GetItem(item.type, item.count));
    return list;
}

bool ShopPacks::IsStagePackPurchased(const std::string& productId) const {
    return store.purchasedPacks.contains(productId);
}

void ShopPacks::CoinFreePressed(bool quiet) {
    // The card's canUse dates from when the card was built, so the counter is checked again. A
    // null counter is refused like an empty one.
    if (!coinFreeValue || coinFreeValue->Get() <= 0)
        return VDebug::LogError("Insufficient free value for buying coin.");
    coinFreeValue->Consume(1);
    OpenCoin(0, quiet);
    Journey::Send("CoinFree");
}

void ShopPacks::CoinAdPressed() {
    if (!coinAdValue || coinAdValue->Get() <= 0) return VDebug::LogError("Insufficient ad value for buying coin.");
    // The attempt is spent inside the callback, together with the grant, so a request whose
    // callback does not run costs nothing. The callback holds this object, which must still exist
    // when it runs.
    RewardedAdManager::Instance().ShowRewardedAd(COIN_AD, [this] {
        coinAdValue->Consume(1);
        OpenCoin(0, false);
    });
    Journey::Send("CoinAd");
}

void ShopPacks::CoinGemPressed(int index) {
    const int price = store.config->coins.at(index).gemPrice;
    // Holding exactly the price is enough: with a price of 100, 100 gems pass and 99 bring up the
    // pop-up.
    if (User().GetGem() < price) return ShowShopShortOf(ItemType::GEM, price);
    User().ConsumeGem(price, Place::SHOP_COIN);
    OpenCoin(index, false);
    Journey::Send("CoinGem");
}

// The shared end of the free, ad and gem takes. It checks no payment, so callers must have settled
// that first.
void ShopPacks::OpenCoin(int index, bool quiet) {
    const ItemList list{std::make_shared<CoinItem>(GetCoinCount(store.config->coins.at(index).valueHours), false)};
    InventoryManager::Give(list, Place::SHOP_COIN, quiet);
    AnnounceShopChanged();
    Journey::Send("Coin");
}

void ShopPacks::GemPressed(int index) {
    EventManager::Call(Events::Monetization::Purchased(store.config->gems.at(index).productId));
    CountShopMission(MissionType::SHOP_PURCHASE, 1);
    OpenGem(index);
}

void ShopPacks::OpenGem(int index) {
    // With a count of 80, the first take gives 160 and later ones 80. The index is saved before
    // the rewards are shown, so the doubling is already spent by then.
    int count = store.config->gems.at(index).count;
    if (IsGemExtraRewardAvailable(index)) {
        store.record.usedGemExtraRewardList.push_back(index);
        store.Save();
        count *= 2;
    }
    OfferPrice::PlayTaken();
    InventoryManager::ShowRewards({std::make_shared<GemItem>(count)}, Place::SHOP_GEM);
    AnnounceShopChanged();
}

// The store's sheet comes first, unless the pack is taken already.
void ShopPacks::StagePackOffered(int index) {
    const ShopConfig::StagePack& pack = store.config->stagePacks.at(index);
    if (IsStagePackPurchased(pack.productId))
        return RefuseShopTake("MainMenu", "shop.pack-already-purchased", "Pack is already purchased!");
    // The callback carries the index, and StagePackPressed looks the pack up and checks it again,
    // since time may pass before it runs.
    OfferPrice::Buy(pack.productId, [this, index] { StagePackPressed(index); });
}

void ShopPacks::StagePackPressed(int index) {
    const ShopConfig::StagePack& pack = store.config->stagePacks.at(index);
    // A pop-up keeps its card as it was shown, so a taken pack can be pressed again.
    if (IsStagePackPurchased(pack.productId))
        return RefuseShopTake("MainMenu", "shop.pack-already-purchased", "Pack is already purchased!");
    // Recorded and saved ahead of the grant, so a second press is refused from here on.
    store.purchasedPacks.insert(pack.productId);
    store.SavePacks();
    EventManager::Call(Events::Monetization::Purchased(pack.productId));
    CountShopMission(MissionType::SHOP_PURCHASE, 1);
    OpenStagePack(index);
}

void ShopPacks::OpenStagePack(int index) {
    ItemList list;
    for (const ItemTypeCount& item : store.config->stagePacks.at(index).items)
        list.push_back(InventoryManager::GetItem(item.type, item.count));
    OfferPrice::PlayTaken();
    InventoryManager::ShowRewards(InventoryManager::ProcessItems(list), Place::SHOP_STAGE_PACK);
    AnnounceShopChanged();
}

std::vector<ShopStagePackUiData> ShopPacks::GetStagePacksUiData() {
    std::vector<ShopStagePackUiData> packs;
    // The dereference holds because OfferedStagePackCount never exceeds the number of configured
    // packs, the range in which GetStagePackUiData returns a value.
    for (int index = 0; index < OfferedStagePackCount(); ++index) packs.push_back(*GetStagePackUiData(index));
    return packs;
}

std::optional<ShopStagePackUiData> ShopPacks::GetStagePackUiData(int index) {
    // The bound is the config's size, not the unlocked chapters, so a card can also be asked for a
    // chapter still locked.
    if (index < 0 || index >= std::ssize(store.config->stagePacks)) return std::nullopt;
    const ShopConfig::StagePack& pack = store.config->stagePacks[index];
    // Index 0 is titled as the starter pack; index 1 becomes "Ch. 2 Pack".
    const int chapter = index + 1;
    return ShopStagePackUiData{
        .name = index == 0
                    ? LocalizationUtils::GetLocalizedString("MainMenu", "shop.starter-pack", "Starter Pack")
                    : LocalizationUtils::GetLocalizedString("MainMenu", "shop.chapter-pack-title",
                                                            Format("Ch. {0} Pack", chapter), Named("chapter", chapter)),
        .rewards = GetStageRewardItems(pack.items),
        .valuePercent = pack.valuePercent,
        .money = {{.canUse = true, .pressed = [this, index] { StagePackOffered(index); }},
                  OfferPrice::Label(pack.productId)},
        .purchased = IsStagePackPurchased(pack.productId),
        .buttonTemplate = pack.buttonTemplate,
    };
}

// With 3 chapters unlocked and 5 packs configured, 3 are offered; with 8 unlocked, 5.
int ShopPacks::OfferedStagePackCount() const {
    return std::min(ChapterManager::Instance().GetUnlockedChapterCount(),
                    static_cast<int>(store.config->stagePacks.size()));
}

std::vector<ShopGemUiData> ShopPacks::GetGemsUiData() {
    std::vector<ShopGemUiData> gems;
    for (int index = 0; index < std::ssize(store.config->gems); ++index) {
        const ShopConfig::Gem& gem = store.config->gems[index];
        // The count stays undoubled, and extraValue tells the card that OpenGem would double it.
        // The product id is copied into the callback, which therefore does not depend on the
        // loop's reference.
        gems.push_back({
            .name = gem.name,
            .count = gem.count,
            .valuePercent = gem.valuePercent,
            .money = {{.canUse = true,
                       .pressed = [this, index,
                                   id = gem.productId] { OfferPrice::Buy(id, [this, index] { GemPressed(index); }); }},
                      OfferPrice::Label(gem.productId)},
            .extraValue = IsGemExtraRewardAvailable(index),
            .icon = gem.icon,
        });
    }
    return gems;
}

std::vector<ShopCoinUiData> ShopPacks::GetCoinsUiData() {
    std::vector<ShopCoinUiData> coins;
    for (int index = 0; index < std::ssize(store.config->coins); ++index) {
        const ShopConfig::Coin& coin = store.config->coins[index];
        ShopCoinUiData pack{.count = GetCoinCount(coin.valueHours), .valueHours = coin.valueHours};
        if (index == 0) {
            pack.free =
                ShopFreeMethod(coinFreeValue.get(), store.config->coinFreeMax, [this] { CoinFreePressed(false); });
            pack.ad = ShopFreeMethod(coinAdValue.get(), store.config->coinAdMax, [this] { CoinAdPressed(); });
        }
        // The button stays usable with too few gems, because CoinGemPressed answers that case with
        // the shortage pop-up.
        pack.gem = {
            {.canUse = true, .pressed = [this, index] { CoinGemPressed(index); }}, ItemType::GEM, coin.gemPrice};
        pack.icon = coin.icon;
        coins.push_back(std::move(pack));
    }
    return coins;
}
