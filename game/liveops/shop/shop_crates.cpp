/*
 * Opens the shop's crates and keeps the guarantee counters behind them. A press method checks and
 * takes the payment, be it a key, gems or a watched ad, and control then meets in OpenRewards,
 * which draws the items one by one, hands them over and reports missions. Each draw raises the
 * saved counters of the crate's guaranteed rows, may be forced by one that is due, and clears
 * those the resulting piece satisfies. The snapshot methods read the same counters to show how
 * many draws are left. MakeCounters has to run before crates can be opened for ads.
 */
#include "game/liveops/shop/shop_crates.h"

#include "engine/core/format.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/utils/v_random.h"
#include "framework/services/funnels/journey.h"
#include "game/data/items/place.h"
#include "game/data/liveops/shop_config.h"
#include "game/data/time/time_chargeable_value.h"
#include "game/liveops/shop/shop_store.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/user_manager.h"
#include "game/services/rewarded_ad_manager.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Each of these strings names both the ad to show and the counter that limits how often it can be
// used.
constexpr const char* COMMON_CRATE_AD = "shop-common-crate-ad";
constexpr const char* ELITE_CRATE_AD = "shop-elite-crate-ad";

UserManager& User() {
    return UserManager::Instance();
}

} // namespace

// The ad counters stay null until MakeCounters runs, which is why the methods that use them test
// for null.
ShopCrates::ShopCrates(ShopStore& store) : store(store) {}
// Defined here, where TimeChargeableValue is a complete type; the header merely declares it, and
// the unique_ptr members need the full type to delete it.
ShopCrates::~ShopCrates() = default;

// Needs the store's config to be set and to hold both crates, since the pointers are used
// unchecked. The callback is handed to both counters.
void ShopCrates::MakeCounters(const std::function<void(int)>& changed) {
    const ShopConfig::Crate* common = store.config->GetCrate(CrateType::COMMON);
    const ShopConfig::Crate* elite = store.config->GetCrate(CrateType::ELITE);
    commonCrateAdValue = TimeChargeableValue::Attempts(COMMON_CRATE_AD, common->adMax, common->adRefillTime, changed);
    eliteCrateAdValue = TimeChargeableValue::Attempts(ELITE_CRATE_AD, elite->adMax, elite->adRefillTime, changed);
}

bool ShopCrates::IsAnyFreeItemAvailable() const {
    // A counter that has not been made yet counts as having no openings, so this can be asked
    // before the loading step.
    const auto has = [](const std::unique_ptr<TimeChargeableValue>& counter) { return counter && counter->Get() > 0; };
    return has(commonCrateAdValue) || has(eliteCrateAdValue) || User().GetCommonKey() > 0 || User().GetEliteKey() > 0;
}

// The key is spent before the crate opens. A missing key ends in a toast and changes nothing.
void ShopCrates::CommonCrateKeyPressed(bool quiet) {
    if (User().GetCommonKey() <= 0)
        return RefuseShopTake("Messages", "toast.not-enough-silver-keys", "Not enough silver keys!");
    User().ConsumeCommonKey(1);
    OpenCommonCrate(quiet);
    Journey::Send("CommonCrateKey");
}

void ShopCrates::EliteCrateKeyPressed(bool quiet) {
    if (User().GetEliteKey() <= 0)
        return RefuseShopTake("Messages", "toast.not-enough-gold-keys", "Not enough gold keys!");
    User().ConsumeEliteKey(1);
    OpenEliteCrate(quiet);
    Journey::Send("EliteCrateKey");
}

void ShopCrates::CommonCrateGemPressed() {
    const int price = store.config->GetCrate(CrateType::COMMON)->gemPrice;
    if (User().GetGem() < price) return ShowShopShortOf(ItemType::GEM, price);
    User().ConsumeGem(price, Place::SHOP_CRATE_COMMON);
    OpenCommonCrate(false);
    Journey::Send("CommonCrateGem");
}

void ShopCrates::CommonCrateAdPressed() {
    CrateAdPressed(CrateType::COMMON);
}

void ShopCrates::EliteCrateAdPressed() {
    CrateAdPressed(CrateType::ELITE);
}

// Both supply crates open for a watched ad alike: only their counter, their ad and the crate differ.
void ShopCrates::CrateAdPressed(CrateType type) {
    // Any type other than COMMON is treated as the elite crate here, so the special crate must not
    // be passed.
    const bool common = type == CrateType::COMMON;
    // Fetches the counter when called instead of keeping a pointer, so the ad's callback uses the
    // counter that exists then, even if MakeCounters has replaced it meanwhile.
    const auto counter = [this, common] { return common ? commonCrateAdValue.get() : eliteCrateAdValue.get(); };
    if (!counter() || counter()->Get() <= 0)
        return VDebug::LogError(Format("Insufficient ad value for buying {0} crate.", common ? "common" : "elite"));
    // The attempt is used up in the callback, not at the press, and the crate opens right after
    // it.
    RewardedAdManager::Instance().ShowRewardedAd(common ? COMMON_CRATE_AD : ELITE_CRATE_AD, [this, common, counter] {
        counter()->Consume(1);
        if (common)
            OpenCommonCrate(false);
        else
            OpenEliteCrate(false);
    });
    Journey::Send(common ? "CommonCrateAd" : "EliteCrateAd");
}

void ShopCrates::SpecialCrateX1Pressed(bool quiet) {
    SpecialCratePressed(1, store.config->specialCrate.x1Gem, quiet);
}

// The price of ten is its own config value, not ten times the price of one.
void ShopCrates::SpecialCrateX10Pressed() {
    SpecialCratePressed(10, store.config->specialCrate.x10Gem, false);
}

// Trusts the caller to pass a price that fits the count; nothing here compares the two.
void ShopCrates::SpecialCratePressed(int count, int price, bool quiet) {
    if (User().GetGem() < price) return ShowShopShortOf(ItemType::GEM, price);
    User().ConsumeGem(price, Place::SHOP_CRATE_SPECIAL);
    OpenRewards(CrateType::SPECIAL, count, quiet);
}

// Shared by the key, gem and ad ways of opening, so the crate's own journey event is sent
// whichever was used, next to the one for the payment.
void ShopCrates::OpenCommonCrate(bool quiet) {
    OpenRewards(CrateType::COMMON, 1, quiet);
    Journey::Send("CommonCrate");
}

void ShopCrates::OpenEliteCrate(bool quiet) {
    OpenRewards(CrateType::ELITE, 1, quiet);
    Journey::Send("EliteCrate");
}

// Opens a crate without payment and without a journey event, unlike the private methods above;
// guarantees and missions still count.
void ShopCrates::OpenCrate(CrateType type, bool quiet) {
    OpenRewards(type, 1, quiet);
}

void ShopCrates::OpenSpecialCrate(int count, bool quiet) {
    OpenRewards(CrateType::SPECIAL, count, quiet);
}

// The one path by which all crates give out items. The config's rows for the crate type serve
// every draw of the call.
void ShopCrates::OpenRewards(CrateType crateType, int count, bool quiet) {
    // The check relies on the crate types being numbered without gaps from COMMON to SPECIAL.
    if (crateType < CrateType::COMMON || crateType > CrateType::SPECIAL)
        throw std::out_of_range(Format("crateType is out of range: {0}", static_cast<int>(crateType)));
    const std::vector<CrateReward>& rows = store.config->GetCrateRewards(crateType);
    ItemList list;
    // Draws run one after another and each moves the counters, so a guarantee can fall due in the
    // middle of a ten-crate opening and restart for the remaining draws.
    for (int draw = 0; draw < count; ++draw) list.push_back(GetReward(crateType, rows));
    // The place is found by a fixed offset from the crate type, so the two enums must keep their
    // crate entries in the same order; reordering either would file rewards under another place.
    const auto place = static_cast<Place>(static_cast<int>(crateType) + 6);
    if (quiet)
        InventoryManager::AddItems(list, place, true);
    else
        InventoryManager::ShowCrateRewards(crateType, list, place);
    AnnounceShopChanged();
    // Elite and special crates count for both missions, the common crate for the general one
    // alone. Ten special crates add 10 to each.
    if (crateType != CrateType::COMMON) CountShopMission(MissionType::SHOP_ELITE_CRATE, count);
    CountShopMission(MissionType::SHOP_CRATE, count);
}

// Works in three steps: raise the counters of the guaranteed rows, choose a row, then clear the
// counters that the piece meets.
ItemPtr ShopCrates::GetReward(CrateType crateType, const std::vector<CrateReward>& rows) {
    const CrateReward* forced = nullptr;
    for (const CrateReward& row : rows) {
        if (row.guarantee <= 0) continue;
        const int key = GetGuaranteeId(crateType, row.quality, row.special, row.set, row.category);
        // The counter rises before it is compared, so a guarantee of 10 strikes on the tenth draw:
        // nine draws without a match leave 9, and this one makes it 10.
        const int counter = ++Counter(key);
        store.Save();
        // When several rows are due, the last in table order wins. The others keep their counts
        // unless the piece happens to meet them, so they are due again on the next draw.
        if (counter >= row.guarantee) forced = &row;
    }
    const CrateReward* chosen = forced;
    if (!chosen) {
        // With nothing due the config's odds decide. If they yield no pick the first row is used,
        // and an empty table makes at() throw.
        const int index = VRandom::Index(rows);
        chosen = &rows.at(index == VRandom::NO_PICK ? 0 : index);
    }
    EquipmentManager& equipment = EquipmentManager::Instance();
    const EquipmentType type = equipment.GetNextEquipment(chosen->special, chosen->set, chosen->category);
    const EquipmentQuality quality = chosen->quality;
    const EquipmentUiItem piece = equipment.GetRewardEquipmentUiItem(type, quality);
    // Rows are compared with the piece itself, not with the row that was chosen, so a lucky
    // ordinary draw restarts a guarantee too. Quality and special must match exactly; an UNKNOWN
    // set or category in the row accepts any.
    for (const CrateReward& row : rows) {
        if (row.guarantee <= 0 || row.quality != piece.quality || row.special != piece.special) continue;
        if (row.set != EquipmentSet::UNKNOWN && row.set != piece.set) continue;
        if (row.category != EquipmentCategory::UNKNOWN && row.category != piece.category) continue;
        Counter(GetGuaranteeId(crateType, row.quality, row.special, row.set, row.category)) = 0;
        store.Save();
    }
    return std::make_shared<EquipmentItem>(quality, type);
}

int ShopCrates::GetGuaranteeId(CrateType crateType, EquipmentQuality quality, bool special, EquipmentSet set,
                               EquipmentCategory category) {
    // Packs the five values into separate bit fields. Crate 1, quality 3, special, set 2 and
    // category 1 give 65536 + 12288 + 256 + 32 + 1 = 78113. Quality, set and category must stay
    // below 16 or they spill into the next field, and renumbering those enums would detach the
    // saved counters.
    const int key = static_cast<int>(crateType) << 16 | static_cast<int>(quality) << 12 | int(special) << 8 |
                    static_cast<int>(set) << 4 | static_cast<int>(category);
    Counter(key);
    return key;
}

// Reads without registering: an unknown key gives 0 and leaves the record as it was.
int ShopCrates::GetGuaranteeCounter(int key) const {
    const auto& guarantees = store.record.guarantees;
    const auto held = std::ranges::find(guarantees, key, &std::pair<int, int>::first);
    return held == guarantees.end() ? 0 : held->second;
}

// Returns a reference into the saved list, for use at once, since registering another key may move
// the entries. Changing it does not save; the caller does that.
int& ShopCrates::Counter(int key) {
    auto& guarantees = store.record.guarantees;
    const auto held = std::ranges::find(guarantees, key, &std::pair<int, int>::first);
    return (held == guarantees.end() ? guarantees.emplace_back(key, 0) : *held).second;
}

int ShopCrates::CurrentGuarantee(CrateType type, const CrateReward& row) {
    const int key = GetGuaranteeId(type, row.quality, row.special, row.set, row.category);
    // Draws left, counting the one that is sure to hit: a guarantee of 10 with 7 counted gives 3.
    // The floor of 1 covers a row that was due but lost its draw to another, where the difference
    // would be 0 or less.
    return std::max(1, row.guarantee - GetGuaranteeCounter(key));
}

ShopCrateUiData ShopCrates::GetCrateUiData(CrateType type) {
    const ShopConfig::Crate& crate = *store.config->GetCrate(type);
    const bool common = type == CrateType::COMMON;
    const TimeChargeableValue* counter = common ? commonCrateAdValue.get() : eliteCrateAdValue.get();
    ShopCrateUiData data{.name = crate.name, .type = type};
    data.ad = ShopFreeMethod(counter, crate.adMax, [this, type] { CrateAdPressed(type); });
    // The key button stays usable without keys, because the press itself answers with a toast. The
    // gem button likewise leaves the shortage to its press method.
    data.key = {{.canUse = true,
                 .pressed =
                     [this, common] {
                         if (common)
                             CommonCrateKeyPressed(false);
                         else
                             EliteCrateKeyPressed(false);
                     }},
                common ? ItemType::COMMON_KEY : ItemType::ELITE_KEY,
                1};
    if (common)
        data.gem = {{.canUse = true, .pressed = [this] { CommonCrateGemPressed(); }}, ItemType::GEM, crate.gemPrice};
    // The common crate shows a gem price and no guarantee, the elite crate a guarantee and no gem
    // price.
    if (!common) {
        const CrateReward& row = store.config->GetEliteGuaranteeRow();
        if (row.guarantee >= 1) {
            data.guarantee = CurrentGuarantee(CrateType::ELITE, row);
        } else {
            VDebug::LogError("!");
            data.guarantee = row.guarantee;
        }
    }
    return data;
}

ShopSpecialCrateUiData ShopCrates::GetSpecialCrateUiData() {
    const ShopConfig::SpecialCrate& crate = store.config->specialCrate;
    ShopSpecialCrateUiData data{.name = crate.name, .type = CrateType::SPECIAL};
    data.x1Gem = {{.canUse = true, .pressed = [this] { SpecialCrateX1Pressed(false); }}, ItemType::GEM, crate.x1Gem};
    data.x10Gem = {{.canUse = true, .pressed = [this] { SpecialCrateX10Pressed(); }}, ItemType::GEM, crate.x10Gem};
    // A 0 marks a row without a guarantee. It cannot be mistaken for a count, since
    // CurrentGuarantee returns at least 1.
    for (const CrateReward& row : crate.rewards)
        data.possibleRewards.push_back({row, row.guarantee >= 1 ? CurrentGuarantee(CrateType::SPECIAL, row) : 0});
    data.specialSets = EquipmentManager::Instance().GetSpecialSets();
    return data;
}
