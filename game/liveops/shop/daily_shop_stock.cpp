/*
 * Keeps the day's shop stock and turns its buttons into purchases. A once-a-second routine
 * compares the saved refresh time with the UTC clock and, when it has come, draws a new stock,
 * saves it and announces the change. The snapshot builder describes the same saved slots for the
 * screen, and its buttons call back into the press methods with a slot's index. Those methods
 * check the limit or the balance, record the claim or sale, save, and then hand out the reward.
 * All of them work on one record inside the store, so a change counts as kept once the store has
 * been saved.
 */
#include "game/liveops/shop/daily_shop_stock.h"

#include "engine/core/format.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/utils/v_random.h"
#include "game/data/items/place.h"
#include "game/data/liveops/shop_config.h"
#include "game/data/time/game_date_time.h"
#include "game/liveops/shop/shop_manager.h"
#include "game/liveops/shop/shop_store.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/unlock_manager.h"
#include "game/progression/user_manager.h"
#include "game/services/rewarded_ad_manager.h"

#include <algorithm>
#include <cctype>

namespace {

using Slot = DailyShopSave::Item;

// Names the placement handed to the ad manager for the gem slot's ad claim.
constexpr const char* DAILY_AD = "shop-daily-ad";
// Charged in gems, undiscounted, when the price table has no row for a piece, so a gap in the
// config does not give the piece away for nothing.
constexpr int MISSING_PRICE = 1000;

UserManager& User() {
    return UserManager::Instance();
}

// Turns an upper-case enum name into a title, so WEAPON becomes Weapon. The first letter is
// skipped, which needs a name of at least one character.
std::string CapitalizedName(EquipmentCategory category) {
    std::string name = EnumName(category);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(name.begin() + 1, name.end(), name.begin() + 1,
                           [](unsigned char c) { return std::tolower(c); });
    return name;
}

std::string Lowercase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

// The member is a reference into the store's record, not a copy, so claims, sales and renewals
// change the very data that the store saves. The store must therefore outlive this object.
DailyShopStock::DailyShopStock(ShopStore& store) : store(store), dailyShopSave(store.record.daily) {}

void DailyShopStock::Save() const {
    store.Save();
}

// Runs for as long as its owner keeps the routine going. A renewal moves the refresh time to the
// next midnight, so the due check stays false for the rest of the day, and several missed days
// lead to a single renewal.
Routine DailyShopStock::RefreshDailyShop() {
    for (;;) {
        const DateTime now = GameDateTime::UtcNow();
        // The time handed over is the coming UTC midnight: at 15:00 on a Monday it is Tuesday
        // 00:00. This comes before the due check so that the check reads the time as PutRight has
        // left it.
        if (GameDateTime::PutRight(dailyShopSave.refreshTime, now.Date().AddDays(1).WithKind(DateTime::Kind::UTC)))
            Save();
        if (dailyShopSave.refreshTime <= now) RefreshDailyShopInternal();
        co_await RealSeconds(1);
    }
}

// Draws a whole new stock whether or not it is due, so callers check the refresh time first.
void DailyShopStock::RefreshDailyShopInternal() {
    const ShopConfig::DailyShop& shop = store.config->GetDailyShop();
    // Assigning a whole new record also drops yesterday's items and both gem claim counts, since
    // members not named here return to their defaults.
    dailyShopSave = {.refreshTime = GameDateTime::UtcNow().Date().AddDays(1).WithKind(DateTime::Kind::UTC)};
    // Slots are drawn independently and nothing compares them with earlier ones, so two blueprint
    // slots may share a category and differ in count or discount.
    for (int slot = 0; slot < shop.blueprintCount; ++slot) {
        const int count = shop.blueprintCountProbabilities.at(VRandom::Index(shop.blueprintCountProbabilities)).count;
        const EquipmentCategory category = EquipmentManager::GetRandomEquipmentCategory();
        const int discount = shop.discountProbabilities.at(VRandom::Index(shop.discountProbabilities)).discount;
        dailyShopSave.items.push_back(
            {.itemType = ItemType::BLUEPRINT, .discount = discount, .blueprintCategory = category, .count = count});
    }
    for (int slot = 0; slot < shop.equipmentCount; ++slot) {
        // Quality and type are drawn apart: the quality by the shop's own odds, the type by the
        // equipment manager with no set or category asked for.
        const EquipmentQuality quality =
            shop.equipmentQualityProbabilities.at(VRandom::Index(shop.equipmentQualityProbabilities)).quality;
        const EquipmentType type =
            EquipmentManager::GetRandomEquipmentType(false, EquipmentSet::UNKNOWN, EquipmentCategory::UNKNOWN);
        const int discount = shop.discountProbabilities.at(VRandom::Index(shop.discountProbabilities)).discount;
        // A piece's category is looked up from its type when it is priced, so the WEAPON given
        // here is just a filler that the equipment branches do not read.
        dailyShopSave.items.push_back({.itemType = ItemType::EQUIPMENT,
                                       .discount = discount,
                                       .equipmentType = type,
                                       .equipmentQuality = quality,
                                       .blueprintCategory = EquipmentCategory::WEAPON});
    }
    // Mixes blueprints and pieces. It has to happen before the save and the announcement, because
    // a slot is known by its index from then on and the buttons carry that index.
    VRandom::Shuffle(dailyShopSave.items);
    Save();
    AnnounceShopChanged();
}

bool DailyShopStock::IsDailyShopUnlocked() {
    return UnlockManager::IsUnlocked(ShopManager::DAILY_SHOP_UNLOCKABLE_NAME);
}

// Falls below zero if the config's maximum is lowered under the saved count: a maximum of 1 with 2
// claims gives -1. That is why callers test for more than zero, or zero and less, and not for
// equality.
int DailyShopStock::GetDailyShopFreeRemainingAttempts() const {
    return store.config->GetDailyShop().freeGemMax - dailyShopSave.freeGem;
}

int DailyShopStock::GetDailyShopAdRemainingAttempts() const {
    return store.config->GetDailyShop().adGemMax - dailyShopSave.adGem;
}

// Looks up the base price by quality and category, then takes the discount off. Both the button
// and the purchase go through here, so the price shown and the price charged agree.
int DailyShopStock::GetDailyShopEquipmentPrice(EquipmentQuality quality, EquipmentCategory category,
                                               int discount) const {
    const auto* row = store.config->GetDailyShop().FindEquipmentPrice(quality, category);
    if (row) return ShopConfig::DailyShop::Discounted(static_cast<float>(row->price), discount);
    VDebug::LogError(Format("Equipment price not found in daily shop: {0} - {1}", quality, category));
    return MISSING_PRICE;
}

int DailyShopStock::GetDailyShopBlueprintPrice(int count, int discount) const {
    return store.config->GetDailyShop().GetBlueprintPrice(count, discount);
}

// Expects a lower-case id, which becomes part of the text key: weapon asks for category.weapon.
// The id itself is passed as the fallback text.
std::string DailyShopStock::GetCategoryTitle(std::string_view id) {
    return LocalizationUtils::GetLocalizedString("Equipment", Format("category.{0}", id), id);
}

// The claim is counted and saved before the gems are handed out, so the reward is not given ahead
// of its record.
void DailyShopStock::DailyShopFreeGemPressed(bool quiet) {
    if (dailyShopSave.freeGem >= store.config->GetDailyShop().freeGemMax)
        return VDebug::LogError("Insufficient free value for buying daily shop gem.");
    ++dailyShopSave.freeGem;
    Save();
    OpenDailyShopGem(quiet);
}

// The limit is checked before the ad is shown, but the claim is counted in the ad's callback, so
// pressing the button alone uses up no attempt. The callback holds this object's pointer, which
// must still be valid when the ad ends.
void DailyShopStock::DailyShopAdGemPressed() {
    if (dailyShopSave.adGem >= store.config->GetDailyShop().adGemMax)
        return VDebug::LogError("Insufficient ad value for buying daily shop gem.");
    RewardedAdManager::Instance().ShowRewardedAd(DAILY_AD, [this] {
        ++dailyShopSave.adGem;
        Save();
        OpenDailyShopGem(false);
    });
}

// Pays out without checking any limit; the two callers have already counted the claim. Free and ad
// claims pay the same freeGemCount.
void DailyShopStock::OpenDailyShopGem(bool quiet) {
    const ItemList list{std::make_shared<GemItem>(store.config->GetDailyShop().freeGemCount)};
    // The quiet path adds the gems straight to the inventory, while the other one goes through the
    // reward screen.
    if (quiet)
        InventoryManager::AddItems(list, Place::SHOP_DAILY, true);
    else
        InventoryManager::ShowRewards(list, Place::SHOP_DAILY);
    AnnounceShopChanged();
}

// The index is the slot's place in the saved list, the one the snapshot's buttons captured. It
// means the same item until the next renewal, and at() throws if it lies outside the list.
void DailyShopStock::DailyShopPressed(int index) {
    Slot& slot = dailyShopSave.items.at(index);
    if (slot.bought) return VDebug::LogError("Daily shop item has already been bought.");
    if (slot.itemType == ItemType::BLUEPRINT) {
        const int price = GetDailyShopBlueprintPrice(slot.count, slot.discount);
        // A balance equal to the price is enough: 500 coins buy a 500-coin slot, while 499 lead to
        // the shortage prompt and leave the slot unsold.
        if (User().GetCoin() < price) return ShowShopShortOf(ItemType::COIN, price);
        // The slot is marked and saved as sold before the coins are taken and the reward is shown,
        // so a further press finds it bought.
        slot.bought = true;
        Save();
        User().ConsumeCoin(price, Place::SHOP_DAILY);
        OpenDailyShopBlueprint(slot.blueprintCategory, slot.count);
    } else { // a piece
        // The saved slot holds no usable category for a piece, so the full item is built from type
        // and quality to learn what the price table needs.
        const EquipmentUiItem piece =
            EquipmentManager::Instance().GetRewardEquipmentUiItem(slot.equipmentType, slot.equipmentQuality);
        const int price = GetDailyShopEquipmentPrice(piece.quality, piece.category, slot.discount);
        if (User().GetGem() < price) return ShowShopShortOf(ItemType::GEM, price);
        slot.bought = true;
        Save();
        User().ConsumeGem(price, Place::SHOP_DAILY);
        OpenDailyShopEquipment(slot.equipmentQuality, slot.equipmentType);
    }
    // Reached after a completed purchase; refused presses return earlier and do not count toward
    // the mission.
    CountShopMission(MissionType::SHOP_DAILY, 1);
}

// Grants the piece without payment or checks, which DailyShopPressed has settled beforehand. The
// blueprint method below works the same way.
void DailyShopStock::OpenDailyShopEquipment(EquipmentQuality quality, EquipmentType type) {
    InventoryManager::ShowRewards({std::make_shared<EquipmentItem>(quality, type)}, Place::SHOP_DAILY);
    AnnounceShopChanged();
}

void DailyShopStock::OpenDailyShopBlueprint(EquipmentCategory category, int count) {
    InventoryManager::ShowRewards({std::make_shared<BlueprintItem>(category, count)}, Place::SHOP_DAILY);
    AnnounceShopChanged();
}

// Builds a fresh description of the shop: the gem button first, then one button per saved slot in
// saved order. Screens receive values and callbacks, not access to the record.
std::optional<DailyShop> DailyShopStock::GetDailyShopUiData() {
    if (!IsDailyShopUnlocked()) return std::nullopt;
    const ShopConfig::DailyShop& shop = store.config->GetDailyShop();
    DailyShop data{.name = shop.name, .refreshTime = dailyShopSave.refreshTime};

    // The gem slot counts as bought once both the free and the ad claims are used up; with one
    // kind left it stays open.
    DailyShop::Button gems{
        .name = LocalizationUtils::GetLocalizedString("MainMenu", "shop.daily-shop.gems", "Gems"),
        .item = std::make_shared<GemItem>(shop.freeGemCount),
        .bought = GetDailyShopFreeRemainingAttempts() <= 0 && GetDailyShopAdRemainingAttempts() <= 0,
    };
    gems.free.canUse = GetDailyShopFreeRemainingAttempts() > 0;
    gems.free.remainingAttempts = GetDailyShopFreeRemainingAttempts();
    gems.free.maxAttempts = shop.freeGemMax;
    gems.free.pressed = [this] { DailyShopFreeGemPressed(false); };
    gems.ad.canUse = GetDailyShopAdRemainingAttempts() > 0;
    gems.ad.remainingAttempts = GetDailyShopAdRemainingAttempts();
    gems.ad.maxAttempts = shop.adGemMax;
    gems.ad.pressed = [this] { DailyShopAdGemPressed(); };
    data.buttons.push_back(std::move(gems));

    // The index is captured by value because the loop variable is gone by the time a button is
    // pressed.
    for (int index = 0; index < std::ssize(dailyShopSave.items); ++index) {
        const Slot& slot = dailyShopSave.items[index];
        DailyShop::Button button{.bought = slot.bought, .discount = slot.discount};
        // A sold slot keeps its button, disabled, so the other slots' positions do not shift.
        button.convert.canUse = !slot.bought;
        button.convert.pressed = [this, index] { DailyShopPressed(index); };
        if (slot.itemType == ItemType::BLUEPRINT) {
            const std::string category = EnumName(slot.blueprintCategory);
            // For WEAPON the fallback text is "Weapon Blueprints", while the localized text
            // receives the category's own translated title as a named argument.
            button.name = LocalizationUtils::GetLocalizedString(
                "Equipment", "category-blueprints", CapitalizedName(slot.blueprintCategory) + " Blueprints",
                Named("category", GetCategoryTitle(Lowercase(category))));
            button.item = std::make_shared<BlueprintItem>(slot.blueprintCategory, slot.count);
            button.convert.type = ItemType::COIN;
            button.convert.count = GetDailyShopBlueprintPrice(slot.count, slot.discount);
        } else { // a piece
            const EquipmentUiItem piece =
                EquipmentManager::Instance().GetRewardEquipmentUiItem(slot.equipmentType, slot.equipmentQuality);
            button.name = EquipmentManager::GetEquipmentName(slot.equipmentType);
            button.item = std::make_shared<EquipmentItem>(slot.equipmentQuality, slot.equipmentType);
            button.convert.type = ItemType::GEM;
            button.convert.count = GetDailyShopEquipmentPrice(piece.quality, piece.category, slot.discount);
        }
        data.buttons.push_back(std::move(button));
    }
    return data;
}
