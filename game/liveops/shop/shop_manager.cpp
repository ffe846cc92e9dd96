#include "game/liveops/shop/shop_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/save_file.h"
#include "framework/core/utils/v_random.h"
#include "framework/services/funnels/journey.h"
#include "framework/services/funnels/query.h"
#include "game/data/events/liveops_events.h"
#include "game/data/events/mission_events.h"
#include "game/data/events/user_events.h"
#include "game/data/time/game_date_time.h"
#include "game/data/time/time_chargeable_value.h"
#include "game/liveops/offer_manager.h"
#include "game/liveops/offer_price.h"
#include "game/liveops/patrol_manager.h"
#include "game/liveops_ui/shop/shop_tutorial.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/unlock_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/services/rewarded_ad_manager.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(ShopManager);

namespace {

using Slot = ShopManager::DailyShopSave::Item;

constexpr const char* SHOP_ICON = "Canvas/MainMenu/BottomBar/Buttons/ShopButton/Contents/IconParent/Icon";
constexpr const char* DAILY_AD = "shop-daily-ad";
constexpr const char* COMMON_CRATE_AD = "shop-common-crate-ad";
constexpr const char* ELITE_CRATE_AD = "shop-elite-crate-ad";
constexpr const char* COIN_FREE = "shop-coin-free";
constexpr const char* COIN_AD = "shop-coin-ad";
constexpr int SHOP_UNLOCK_SECONDS = 360;
constexpr int DAILY_SHOP_UNLOCK_SECONDS = 600;
// The starter pack's offer: after the third try of any chapter, while at most nine chapters are open.
constexpr const char* CHAPTER_PACK_OFFER_PRODUCT_ID = "chapter-pack-1";
constexpr int CHAPTER_PACK_OFFER_TRIES = 2;
constexpr int CHAPTER_PACK_OFFER_MAX_CHAPTERS = 9;
constexpr int MISSING_PRICE = 1000;
constexpr int PRE_REGISTRATION_GEMS = 1000;
constexpr int MOST_STORED_SLOT_COUNT = 10'000; // blueprints in a daily slot; the shop sells a handful

// What the file keeps. Versions 1 to 3 held the renewal's date as text.
struct StoredShop {
    std::vector<std::pair<int, int>> guarantees;
    ShopManager::DailyShopSave daily;
    bool flag = true; // always written set; read and ignored
    std::vector<int> usedGemExtraRewardList;
};

constexpr SaveFile SHOP_FILE{ShopManager::SAVE_FILE_NAME, ShopManager::SAVE_FILE_VERSION};
constexpr SaveFile PACKS_FILE{ShopManager::PACKS_FILE_NAME, ShopManager::PACKS_FILE_VERSION};
constexpr int TEXT_DATE_UNTIL = 4;
constexpr int SLOT_SIZE = GameSave::BOOL_SIZE + 6 * GameSave::INT_SIZE;

// Text that reads as neither form is due at once.
DateTime ReadTextDate(const std::string& text) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    return date ? date->WithKind(DateTime::Kind::UTC) : DateTime(0, DateTime::Kind::UTC);
}

constexpr auto DescribeSlot = [](SaveFields& fields, auto& slot) {
    fields.Field(slot.itemType);
    fields.Field(slot.bought);
    fields.Field(slot.discount);
    fields.Field(slot.equipmentType);
    fields.Field(slot.equipmentQuality);
    fields.Field(slot.blueprintCategory);
    fields.Field(slot.count);
};

constexpr auto DescribeShop = [](SaveFields& fields, auto& shop) {
    fields.List(shop.guarantees, 2 * GameSave::INT_SIZE, [](SaveFields& entryFields, auto& entry) {
        entryFields.Field(entry.first);
        entryFields.Field(entry.second);
    });
    if (fields.Holds(1)) fields.Former<std::string>(shop.daily.refreshTime, TEXT_DATE_UNTIL, ReadTextDate);
    fields.Field(shop.daily.refreshTime, TEXT_DATE_UNTIL);
    fields.Field(shop.daily.freeGem, 1);
    fields.Field(shop.daily.adGem, 1);
    fields.List(shop.daily.items, SLOT_SIZE, DescribeSlot, 1);
    fields.Field(shop.flag, 2);
    fields.Field(shop.usedGemExtraRewardList, 3);
};

constexpr auto DescribePacks = [](SaveFields& fields, auto& ids) { fields.Field(ids); };

bool IsCategory(EquipmentCategory category) {
    return category >= EquipmentCategory::WEAPON && category < EquipmentCategory::UNKNOWN;
}

bool IsQuality(EquipmentQuality quality) {
    return quality >= EquipmentQuality::NORMAL && quality <= EquipmentQuality::LEGEND;
}

// A slot that a damaged file has made up would be sold as nothing, or given away. The daily shop sells blueprints and
// pieces alone, so a saved slot of another kind is reported and left out with the rest: every slot held is one of the
// two.
bool IsSound(const Slot& slot) {
    if (slot.itemType != ItemType::BLUEPRINT && slot.itemType != ItemType::EQUIPMENT) {
        VDebug::LogError(Format("The daily shop sells no {0}: its slot is left out", slot.itemType));
        return false;
    }
    if (slot.discount < 0 || slot.discount > 99) return false;
    if (slot.itemType == ItemType::BLUEPRINT)
        return IsCategory(slot.blueprintCategory) && slot.count > 0 && slot.count <= MOST_STORED_SLOT_COUNT;
    return IsQuality(slot.equipmentQuality) && slot.equipmentType != EquipmentType::UNKNOWN &&
           std::ranges::count(EnumValues<EquipmentType>(), slot.equipmentType) > 0;
}

UserManager& User() {
    return UserManager::Instance();
}

void ShowToast(std::string_view table, std::string_view key, std::string_view fallback) {
    AudioManager::Sfx().Play("game", "claim-refused");
    UiManager::Instance().ShowToastMessage(LocalizationUtils::GetLocalizedString(table, key, fallback));
}

std::string CapitalizedName(EquipmentCategory category) {
    std::string name = EnumName(category);
    std::ranges::transform(name.begin() + 1, name.end(), name.begin() + 1,
                           [](unsigned char c) { return std::tolower(c); });
    return name;
}

std::string Lowercase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void CallMission(MissionType type, int value) {
    EventManager::Call(Events::Game::MissionTaskDone(type, value));
}

} // namespace

ShopManager::ShopManager() = default;
ShopManager::~ShopManager() = default;

void ShopManager::Start() {
    config = &ShopConfig::Get();
    ResourceManager::AddToLoadingQueue(this, &ShopManager::Init);
    EventManager::AddListener<Events::User::CommonKeyChange>(this, [this] { OnChanged(); });
    EventManager::AddListener<Events::User::EliteKeyChange>(this, [this] { OnChanged(); });
    EventManager::AddListener<Events::User::GemChange>(this, [this] { OnChanged(); });
    EventManager::AddListener<Events::User::CoinChange>(this, [this] { OnChanged(); });
    EventManager::AddListener<Events::Localization::LocaleChanged>(this, [this] { OnChanged(); });
    EventManager::AddListener<Events::Game::CardFundChanged>(this, [this] { OnChanged(); });
    EventManager::AddListener<Events::Monetization::PurchaseRestored>(
        this, [this](const Events::Monetization::PurchaseRestored& restored) {
            if (restored.productId != PRE_REGISTRATION_PRODUCT_ID) return;
            preRegistration.Stop();
            preRegistration = StartRoutine(WaitToGivePreRegistrationReward());
        });
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] {
        Load();
        LoadPacks();
        OnChanged();
    });
}

void ShopManager::Init() {
    SHOP_FILE.LoadWhole([this] { Load(); });
    PACKS_FILE.LoadWhole([this] { LoadPacks(); });

    const auto changed = [this](int) { OnChanged(); };
    const ShopConfig::Crate* common = config->GetCrate(CrateType::COMMON);
    const ShopConfig::Crate* elite = config->GetCrate(CrateType::ELITE);
    commonCrateAdValue = std::make_unique<TimeChargeableValue>(COMMON_CRATE_AD, common->adMax, common->adRefillTime,
                                                               changed, std::nullopt, true);
    eliteCrateAdValue = std::make_unique<TimeChargeableValue>(ELITE_CRATE_AD, elite->adMax, elite->adRefillTime,
                                                              changed, std::nullopt, true);
    coinFreeValue = std::make_unique<TimeChargeableValue>(COIN_FREE, config->coinFreeMax, config->coinFreeRefillTime,
                                                          changed, std::nullopt, true);
    coinAdValue = std::make_unique<TimeChargeableValue>(COIN_AD, config->coinAdMax, config->coinAdRefillTime, changed,
                                                        std::nullopt, true);
    StartRoutine(RefreshDailyShop());
    AddRegistrations();
    initialized = true;
    OnChanged();
}

void ShopManager::AddRegistrations() {
    UnlockManager::AddUnlockable(
        UNLOCKABLE_NAME,
        [] {
            ChapterManager& chapters = ChapterManager::Instance();
            return chapters.GetChapterSurvivedSeconds(1) >= SHOP_UNLOCK_SECONDS ||
                   chapters.GetCompletedChapterCount() > 0 || chapters.GetChapterTries(1) > 1;
        },
        SHOP_ICON);
    const auto icon = []() -> SceneObject& { return UiManager::Instance().Object().Child(SHOP_ICON); };
    UnlockManager::AddUnlockable({
        .title = DAILY_SHOP_UNLOCKABLE_NAME,
        .condition =
            [] {
                ChapterManager& chapters = ChapterManager::Instance();
                return chapters.GetCompletedChapterCount() > 0 &&
                       chapters.GetChapterSurvivedSeconds(2) >= DAILY_SHOP_UNLOCK_SECONDS;
            },
        .targetGetter = [icon] { return &icon().Get<Image>(); },
        .uiPositionGetter = [icon] { return Vec2(icon().Position()); },
        .uiSizeDeltaGetter = [icon] { return icon().Get<RectTransform>().GetSize(); },
    });
    AddShopTutorial();
    // The starter pack greets the player at login, while it is untaken and the campaign young.
    OfferManager::Instance().AddOffer(
        "chapter-pack-1",
        [this] {
            ChapterManager& chapters = ChapterManager::Instance();
            return UnlockManager::IsUnlocked(UNLOCKABLE_NAME) && chapters.GetTotalTries() > CHAPTER_PACK_OFFER_TRIES &&
                   chapters.GetUnlockedChapterCount() <= CHAPTER_PACK_OFFER_MAX_CHAPTERS &&
                   !IsStagePackPurchased(CHAPTER_PACK_OFFER_PRODUCT_ID);
        },
        "ChapterPack1Offer", OfferManager::ShowPlace::LOGIN, 0, true, false, std::nullopt, OfferManager::NO_LIMIT);
    Query::Add("level-2-end-shop-unlocked",
               {{"level-2-end", [] { return ChapterManager::Instance().GetUnlockedChapterCount() > 2; }},
                {"shop-unlocked", [] { return UnlockManager::IsUnlocked(UNLOCKABLE_NAME); }}});
}

void ShopManager::OnChanged() const {
    EventManager::Call<Events::Game::ShopChanged>();
}

// Snapshot

ShopMenuUiData ShopManager::GetShopUiData() {
    ShopMenuUiData data;
    for (int index = 0; index < OfferedStagePackCount(); ++index) data.stagePacks.push_back(*GetStagePackUiData(index));
    data.dailyShop = GetDailyShopUiData();
    data.specialCrate = GetSpecialCrateUiData();
    data.commonCrate = GetCrateUiData(CrateType::COMMON);
    data.eliteCrate = GetCrateUiData(CrateType::ELITE);
    for (int index = 0; index < std::ssize(config->gems); ++index) {
        const ShopConfig::Gem& gem = config->gems[index];
        data.gems.push_back({
            .name = gem.name,
            .count = gem.count,
            .valuePercent = gem.valuePercent,
            .money = {{.canUse = true,
                       .pressed = [this, index,
                                   id = gem.productId] { OfferPrice::Buy(id, [this, index] { GemPressed(index); }); }},
                      OfferPrice::Label(gem.productId)},
            .extraValue = IsGemExtraRewardAvailable(index),
        });
    }
    for (int index = 0; index < std::ssize(config->coins); ++index) {
        const ShopConfig::Coin& coin = config->coins[index];
        ShopCoinUiData pack{.count = GetCoinCount(coin.valueHours), .valueHours = coin.valueHours};
        if (index == 0) {
            pack.free = FreeMethod(coinFreeValue.get(), config->coinFreeMax, [this] { CoinFreePressed(false); });
            pack.ad = FreeMethod(coinAdValue.get(), config->coinAdMax, [this] { CoinAdPressed(); });
        }
        pack.gem = {
            {.canUse = true, .pressed = [this, index] { CoinGemPressed(index); }}, ItemType::GEM, coin.gemPrice};
        data.coins.push_back(std::move(pack));
    }
    return data;
}

std::optional<ShopStagePackUiData> ShopManager::GetStagePackUiData(int index) {
    if (index < 0 || index >= std::ssize(config->stagePacks)) return std::nullopt;
    const ShopConfig::StagePack& pack = config->stagePacks[index];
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

int ShopManager::OfferedStagePackCount() const {
    return std::min(ChapterManager::Instance().GetUnlockedChapterCount(), static_cast<int>(config->stagePacks.size()));
}

ShopFreeBuyMethod ShopManager::FreeMethod(const TimeChargeableValue* counter, int max,
                                          std::function<void()> pressed) const {
    const int value = counter ? counter->Get() : 0;
    ShopFreeBuyMethod method;
    method.canUse = value > 0;
    method.pressed = std::move(pressed);
    method.remainingAttempts = value;
    method.maxAttempts = max;
    if (counter) method.nextFillTime = counter->GetNextFillTime();
    return method;
}

bool ShopManager::IsAnyFreeItemAvailable() const {
    const auto has = [](const std::unique_ptr<TimeChargeableValue>& counter) { return counter && counter->Get() > 0; };
    return has(commonCrateAdValue) || has(eliteCrateAdValue) || has(coinAdValue) || has(coinFreeValue) ||
           User().GetCommonKey() > 0 || User().GetEliteKey() > 0 || GetDailyShopFreeRemainingAttempts() > 0 ||
           GetDailyShopAdRemainingAttempts() > 0;
}

bool ShopManager::IsGemExtraRewardAvailable(int packIndex) const {
    return std::ranges::find(usedGemExtraRewardList, packIndex) == usedGemExtraRewardList.end();
}

int ShopManager::GetCoinCount(int hours) const {
    return hours * PatrolManager::Instance().GetValuePerHour(ItemType::COIN);
}

ItemList ShopManager::GetStageRewardItems(const std::vector<ItemTypeCount>& items) {
    ItemList list;
    for (const ItemTypeCount& item : items) list.push_back(InventoryManager::GetItem(item.type, item.count));
    return list;
}

// Coin, gem and chapter packs

void ShopManager::CoinFreePressed(bool quiet) {
    if (!coinFreeValue || coinFreeValue->Get() <= 0)
        return VDebug::LogError("Insufficient free value for buying coin.");
    coinFreeValue->Consume(1);
    OpenCoin(0, quiet);
    Journey::Send("CoinFree");
}

void ShopManager::CoinAdPressed() {
    if (!coinAdValue || coinAdValue->Get() <= 0) return VDebug::LogError("Insufficient ad value for buying coin.");
    RewardedAdManager::Instance().ShowRewardedAd(COIN_AD, [this] {
        coinAdValue->Consume(1);
        OpenCoin(0, false);
    });
    Journey::Send("CoinAd");
}

void ShopManager::CoinGemPressed(int index) {
    const int price = config->coins.at(index).gemPrice;
    if (User().GetGem() < price) return UiManager::Instance().ShowInsufficientResourcesMenu(ItemType::GEM, price);
    User().ConsumeGem(price, Place::SHOP_COIN);
    OpenCoin(index, false);
    Journey::Send("CoinGem");
}

void ShopManager::OpenCoin(int index, bool quiet) {
    const ItemList list{std::make_shared<CoinItem>(GetCoinCount(config->coins.at(index).valueHours), false)};
    InventoryManager::Give(list, Place::SHOP_COIN, quiet);
    OnChanged();
    Journey::Send("Coin");
}

void ShopManager::GemPressed(int index) {
    EventManager::Call(Events::Monetization::Purchased(config->gems.at(index).productId));
    CallMission(MissionType::SHOP_PURCHASE, 1);
    OpenGem(index);
}

void ShopManager::OpenGem(int index) {
    int count = config->gems.at(index).count;
    if (IsGemExtraRewardAvailable(index)) {
        usedGemExtraRewardList.push_back(index);
        Save();
        count *= 2;
    }
    OfferPrice::PlayTaken();
    InventoryManager::ShowRewards({std::make_shared<GemItem>(count)}, Place::SHOP_GEM);
    OnChanged();
}

// The store's sheet comes first, unless the pack is taken already.
void ShopManager::StagePackOffered(int index) {
    const ShopConfig::StagePack& pack = config->stagePacks.at(index);
    if (IsStagePackPurchased(pack.productId))
        return ShowToast("MainMenu", "shop.pack-already-purchased", "Pack is already purchased!");
    OfferPrice::Buy(pack.productId, [this, index] { StagePackPressed(index); });
}

void ShopManager::StagePackPressed(int index) {
    const ShopConfig::StagePack& pack = config->stagePacks.at(index);
    // A pop-up keeps its card as it was shown, so a taken pack can be pressed again.
    if (IsStagePackPurchased(pack.productId))
        return ShowToast("MainMenu", "shop.pack-already-purchased", "Pack is already purchased!");
    purchasedPacks.insert(pack.productId);
    SavePacks();
    EventManager::Call(Events::Monetization::Purchased(pack.productId));
    CallMission(MissionType::SHOP_PURCHASE, 1);
    OpenStagePack(index);
}

void ShopManager::OpenStagePack(int index) {
    ItemList list;
    for (const ItemTypeCount& item : config->stagePacks.at(index).items)
        list.push_back(InventoryManager::GetItem(item.type, item.count));
    OfferPrice::PlayTaken();
    InventoryManager::ShowRewards(InventoryManager::ProcessItems(list), Place::SHOP_STAGE_PACK);
    OnChanged();
}

// Crates

void ShopManager::CommonCrateKeyPressed(bool quiet) {
    if (User().GetCommonKey() <= 0)
        return ShowToast("Messages", "toast.not-enough-silver-keys", "Not enough silver keys!");
    User().ConsumeCommonKey(1);
    OpenCommonCrate(quiet);
    Journey::Send("CommonCrateKey");
}

void ShopManager::EliteCrateKeyPressed(bool quiet) {
    if (User().GetEliteKey() <= 0) return ShowToast("Messages", "toast.not-enough-gold-keys", "Not enough gold keys!");
    User().ConsumeEliteKey(1);
    OpenEliteCrate(quiet);
    Journey::Send("EliteCrateKey");
}

void ShopManager::CommonCrateGemPressed() {
    const int price = config->GetCrate(CrateType::COMMON)->gemPrice;
    if (User().GetGem() < price) return UiManager::Instance().ShowInsufficientResourcesMenu(ItemType::GEM, price);
    User().ConsumeGem(price, Place::SHOP_CRATE_COMMON);
    OpenCommonCrate(false);
    Journey::Send("CommonCrateGem");
}

void ShopManager::CommonCrateAdPressed() {
    if (!commonCrateAdValue || commonCrateAdValue->Get() <= 0)
        return VDebug::LogError("Insufficient ad value for buying common crate.");
    RewardedAdManager::Instance().ShowRewardedAd(COMMON_CRATE_AD, [this] {
        commonCrateAdValue->Consume(1);
        OpenCommonCrate(false);
    });
    Journey::Send("CommonCrateAd");
}

void ShopManager::EliteCrateAdPressed() {
    if (!eliteCrateAdValue || eliteCrateAdValue->Get() <= 0)
        return VDebug::LogError("Insufficient ad value for buying elite crate.");
    RewardedAdManager::Instance().ShowRewardedAd(ELITE_CRATE_AD, [this] {
        eliteCrateAdValue->Consume(1);
        OpenEliteCrate(false);
    });
    Journey::Send("EliteCrateAd");
}

void ShopManager::SpecialCrateX1Pressed(bool quiet) {
    SpecialCratePressed(1, config->specialCrate.x1Gem, quiet);
}

void ShopManager::SpecialCrateX10Pressed() {
    SpecialCratePressed(10, config->specialCrate.x10Gem, false);
}

void ShopManager::SpecialCratePressed(int count, int price, bool quiet) {
    if (User().GetGem() < price) return UiManager::Instance().ShowInsufficientResourcesMenu(ItemType::GEM, price);
    User().ConsumeGem(price, Place::SHOP_CRATE_SPECIAL);
    OpenRewards(CrateType::SPECIAL, count, quiet);
}

void ShopManager::OpenCommonCrate(bool quiet) {
    OpenRewards(CrateType::COMMON, 1, quiet);
    Journey::Send("CommonCrate");
}

void ShopManager::OpenEliteCrate(bool quiet) {
    OpenRewards(CrateType::ELITE, 1, quiet);
    Journey::Send("EliteCrate");
}

void ShopManager::OpenCrate(CrateType type, bool quiet) {
    OpenRewards(type, 1, quiet);
}

void ShopManager::OpenSpecialCrate(int count, bool quiet) {
    OpenRewards(CrateType::SPECIAL, count, quiet);
}

void ShopManager::OpenRewards(CrateType crateType, int count, bool quiet) {
    if (crateType < CrateType::COMMON || crateType > CrateType::SPECIAL)
        throw std::out_of_range(Format("crateType is out of range: {0}", static_cast<int>(crateType)));
    const std::vector<CrateReward>& rows = config->GetCrateRewards(crateType);
    ItemList list;
    for (int draw = 0; draw < count; ++draw) list.push_back(GetReward(crateType, rows));
    const auto place = static_cast<Place>(static_cast<int>(crateType) + 6);
    if (quiet)
        InventoryManager::AddItems(list, place, true);
    else
        InventoryManager::ShowCrateRewards(crateType, list, place);
    OnChanged();
    if (crateType != CrateType::COMMON) CallMission(MissionType::SHOP_ELITE_CRATE, count);
    CallMission(MissionType::SHOP_CRATE, count);
}

ItemPtr ShopManager::GetReward(CrateType crateType, const std::vector<CrateReward>& rows) {
    const CrateReward* forced = nullptr;
    for (const CrateReward& row : rows) {
        if (row.guarantee <= 0) continue;
        const int key = GetGuaranteeId(crateType, row.quality, row.special, row.set, row.category);
        const int counter = ++guaranteeRecords[key];
        Save();
        if (counter >= row.guarantee) forced = &row;
    }
    const CrateReward* chosen = forced;
    if (!chosen) {
        const int index = VRandom::Index(rows);
        chosen = &rows.at(index == VRandom::NO_PICK ? 0 : index);
    }
    EquipmentManager& equipment = EquipmentManager::Instance();
    const EquipmentType type = equipment.GetNextEquipment(chosen->special, chosen->set, chosen->category);
    const EquipmentQuality quality = chosen->quality;
    const EquipmentUiItem piece = equipment.GetRewardEquipmentUiItem(type, quality);
    for (const CrateReward& row : rows) {
        if (row.guarantee <= 0 || row.quality != piece.quality || row.special != piece.special) continue;
        if (row.set != EquipmentSet::UNKNOWN && row.set != piece.set) continue;
        if (row.category != EquipmentCategory::UNKNOWN && row.category != piece.category) continue;
        guaranteeRecords[GetGuaranteeId(crateType, row.quality, row.special, row.set, row.category)] = 0;
        Save();
    }
    return std::make_shared<EquipmentItem>(quality, type);
}

int ShopManager::GetGuaranteeId(CrateType crateType, EquipmentQuality quality, bool special, EquipmentSet set,
                                EquipmentCategory category) {
    const int key = static_cast<int>(crateType) << 16 | static_cast<int>(quality) << 12 | int(special) << 8 |
                    static_cast<int>(set) << 4 | static_cast<int>(category);
    if (!guaranteeRecords.Contains(key)) guaranteeRecords[key] = 0;
    return key;
}

int ShopManager::GetGuaranteeCounter(int key) const {
    const int* counter = guaranteeRecords.Find(key);
    return counter ? *counter : 0;
}

int ShopManager::CurrentGuarantee(CrateType type, const CrateReward& row) {
    const int key = GetGuaranteeId(type, row.quality, row.special, row.set, row.category);
    return std::max(1, row.guarantee - GetGuaranteeCounter(key));
}

ShopCrateUiData ShopManager::GetCrateUiData(CrateType type) {
    const ShopConfig::Crate& crate = *config->GetCrate(type);
    const bool common = type == CrateType::COMMON;
    const TimeChargeableValue* counter = common ? commonCrateAdValue.get() : eliteCrateAdValue.get();
    ShopCrateUiData data{.name = crate.name, .type = type};
    data.ad = FreeMethod(counter, crate.adMax, [this, common] {
        if (common)
            CommonCrateAdPressed();
        else
            EliteCrateAdPressed();
    });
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
    if (!common) {
        const CrateReward& row = crate.rewards.at(ShopConfig::ELITE_GUARANTEE_ROW);
        if (row.guarantee >= 1) {
            data.guarantee =
                std::max(1, row.guarantee -
                                GetGuaranteeCounter(GetGuaranteeId(CrateType::ELITE, EquipmentQuality::EXCELLENT, false,
                                                                   EquipmentSet::UNKNOWN, EquipmentCategory::UNKNOWN)));
        } else {
            VDebug::LogError("!");
            data.guarantee = row.guarantee;
        }
    }
    return data;
}

ShopSpecialCrateUiData ShopManager::GetSpecialCrateUiData() {
    const ShopConfig::SpecialCrate& crate = config->specialCrate;
    ShopSpecialCrateUiData data{.name = crate.name, .type = CrateType::SPECIAL};
    data.x1Gem = {{.canUse = true, .pressed = [this] { SpecialCrateX1Pressed(false); }}, ItemType::GEM, crate.x1Gem};
    data.x10Gem = {{.canUse = true, .pressed = [this] { SpecialCrateX10Pressed(); }}, ItemType::GEM, crate.x10Gem};
    for (const CrateReward& row : crate.rewards)
        data.possibleRewards.push_back({row, row.guarantee >= 1 ? CurrentGuarantee(CrateType::SPECIAL, row) : 0});
    data.specialSets = EquipmentManager::Instance().GetSpecialSets();
    return data;
}

// The daily shop

Routine ShopManager::RefreshDailyShop() {
    for (;;) {
        const DateTime now = GameDateTime::UtcNow();
        if (GameDateTime::PutRight(dailyShopSave.refreshTime, now.Date().AddDays(1).WithKind(DateTime::Kind::UTC)))
            Save();
        if (dailyShopSave.refreshTime <= now) RefreshDailyShopInternal();
        co_await RealSeconds(1);
    }
}

void ShopManager::RefreshDailyShopInternal() {
    const ShopConfig::DailyShop& shop = config->GetDailyShop();
    dailyShopSave = {.refreshTime = GameDateTime::UtcNow().Date().AddDays(1).WithKind(DateTime::Kind::UTC)};
    for (int slot = 0; slot < shop.blueprintCount; ++slot) {
        const int count = shop.blueprintCountProbabilities.at(VRandom::Index(shop.blueprintCountProbabilities)).count;
        const EquipmentCategory category = EquipmentManager::GetRandomEquipmentCategory();
        const int discount = shop.discountProbabilities.at(VRandom::Index(shop.discountProbabilities)).discount;
        dailyShopSave.items.push_back(
            {.itemType = ItemType::BLUEPRINT, .discount = discount, .blueprintCategory = category, .count = count});
    }
    for (int slot = 0; slot < shop.equipmentCount; ++slot) {
        const EquipmentQuality quality =
            shop.equipmentQualityProbabilities.at(VRandom::Index(shop.equipmentQualityProbabilities)).quality;
        const EquipmentType type =
            EquipmentManager::GetRandomEquipmentType(false, EquipmentSet::UNKNOWN, EquipmentCategory::UNKNOWN);
        const int discount = shop.discountProbabilities.at(VRandom::Index(shop.discountProbabilities)).discount;
        dailyShopSave.items.push_back({.itemType = ItemType::EQUIPMENT,
                                       .discount = discount,
                                       .equipmentType = type,
                                       .equipmentQuality = quality,
                                       .blueprintCategory = EquipmentCategory::WEAPON});
    }
    VRandom::Shuffle(dailyShopSave.items);
    Save();
    OnChanged();
}

bool ShopManager::IsDailyShopUnlocked() {
    return UnlockManager::IsUnlocked(DAILY_SHOP_UNLOCKABLE_NAME);
}

int ShopManager::GetDailyShopFreeRemainingAttempts() const {
    return config->GetDailyShop().freeGemMax - dailyShopSave.freeGem;
}

int ShopManager::GetDailyShopAdRemainingAttempts() const {
    return config->GetDailyShop().adGemMax - dailyShopSave.adGem;
}

int ShopManager::GetDailyShopEquipmentPrice(EquipmentQuality quality, EquipmentCategory category, int discount) const {
    const auto* row = config->GetDailyShop().FindEquipmentPrice(quality, category);
    if (row) return ShopConfig::DailyShop::Discounted(static_cast<float>(row->price), discount);
    VDebug::LogError(Format("Equipment price not found in daily shop: {0} - {1}", quality, category));
    return MISSING_PRICE;
}

int ShopManager::GetDailyShopBlueprintPrice(int count, int discount) const {
    return config->GetDailyShop().GetBlueprintPrice(count, discount);
}

std::string ShopManager::GetCategoryTitle(std::string_view id) {
    return LocalizationUtils::GetLocalizedString("Equipment", Format("category.{0}", id), id);
}

void ShopManager::DailyShopFreeGemPressed(bool quiet) {
    if (dailyShopSave.freeGem >= config->GetDailyShop().freeGemMax)
        return VDebug::LogError("Insufficient free value for buying daily shop gem.");
    ++dailyShopSave.freeGem;
    Save();
    OpenDailyShopGem(quiet);
}

void ShopManager::DailyShopAdGemPressed() {
    if (dailyShopSave.adGem >= config->GetDailyShop().adGemMax)
        return VDebug::LogError("Insufficient ad value for buying daily shop gem.");
    RewardedAdManager::Instance().ShowRewardedAd(DAILY_AD, [this] {
        ++dailyShopSave.adGem;
        Save();
        OpenDailyShopGem(false);
    });
}

void ShopManager::OpenDailyShopGem(bool quiet) {
    const ItemList list{std::make_shared<GemItem>(config->GetDailyShop().freeGemCount)};
    if (quiet)
        InventoryManager::AddItems(list, Place::SHOP_DAILY, true);
    else
        InventoryManager::ShowRewards(list, Place::SHOP_DAILY);
    OnChanged();
}

void ShopManager::DailyShopPressed(int index) {
    Slot& slot = dailyShopSave.items.at(index);
    if (slot.bought) return VDebug::LogError("Daily shop item has already been bought.");
    if (slot.itemType == ItemType::BLUEPRINT) {
        const int price = GetDailyShopBlueprintPrice(slot.count, slot.discount);
        if (User().GetCoin() < price) return UiManager::Instance().ShowInsufficientResourcesMenu(ItemType::COIN, price);
        slot.bought = true;
        Save();
        User().ConsumeCoin(price, Place::SHOP_DAILY);
        OpenDailyShopBlueprint(slot.blueprintCategory, slot.count);
    } else { // a piece
        const EquipmentUiItem piece =
            EquipmentManager::Instance().GetRewardEquipmentUiItem(slot.equipmentType, slot.equipmentQuality);
        const int price = GetDailyShopEquipmentPrice(piece.quality, piece.category, slot.discount);
        if (User().GetGem() < price) return UiManager::Instance().ShowInsufficientResourcesMenu(ItemType::GEM, price);
        slot.bought = true;
        Save();
        User().ConsumeGem(price, Place::SHOP_DAILY);
        OpenDailyShopEquipment(slot.equipmentQuality, slot.equipmentType);
    }
    CallMission(MissionType::SHOP_DAILY, 1);
}

void ShopManager::OpenDailyShopEquipment(EquipmentQuality quality, EquipmentType type) {
    InventoryManager::ShowRewards({std::make_shared<EquipmentItem>(quality, type)}, Place::SHOP_DAILY);
    OnChanged();
}

void ShopManager::OpenDailyShopBlueprint(EquipmentCategory category, int count) {
    InventoryManager::ShowRewards({std::make_shared<BlueprintItem>(category, count)}, Place::SHOP_DAILY);
    OnChanged();
}

std::optional<DailyShop> ShopManager::GetDailyShopUiData() {
    if (!IsDailyShopUnlocked()) return std::nullopt;
    const ShopConfig::DailyShop& shop = config->GetDailyShop();
    DailyShop data{.name = shop.name, .refreshTime = dailyShopSave.refreshTime};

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

    for (int index = 0; index < std::ssize(dailyShopSave.items); ++index) {
        const Slot& slot = dailyShopSave.items[index];
        DailyShop::Button button{.bought = slot.bought, .discount = slot.discount};
        button.convert.canUse = !slot.bought;
        button.convert.pressed = [this, index] { DailyShopPressed(index); };
        if (slot.itemType == ItemType::BLUEPRINT) {
            const std::string category = EnumName(slot.blueprintCategory);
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

// Cheats and the pre-registration reward

void ShopManager::CheatClaim() {
    if (!UnlockManager::IsUnlocked(UNLOCKABLE_NAME)) return;
    // A skipped day within this frame has renewed both before the routines that renew them could run.
    if (dailyShopSave.refreshTime <= GameDateTime::UtcNow()) RefreshDailyShopInternal();
    if (coinFreeValue) coinFreeValue->CatchUp();
    if (coinFreeValue && coinFreeValue->Get() > 0) CoinFreePressed(true);
    if (dailyShopSave.freeGem < config->GetDailyShop().freeGemMax) DailyShopFreeGemPressed(true);
    OnChanged();
}

void ShopManager::CheatProgress() {
    if (!UnlockManager::IsUnlocked(UNLOCKABLE_NAME)) return;
    while (User().GetCommonKey() > 0) CommonCrateKeyPressed(true);
    while (User().GetEliteKey() > 0) EliteCrateKeyPressed(true);
    while (User().GetGem() >= config->specialCrate.x1Gem) SpecialCrateX1Pressed(true);
}

Routine ShopManager::WaitToGivePreRegistrationReward() {
    for (;;) {
        if (ResourceManager::IsLoadingDone() && GameStateManager::Exists() &&
            GameStateManager::Instance().GetGameState() == AppState::UI)
            break;
        co_await NextFrame();
    }
    co_await RealSeconds(1);
    InventoryManager::ShowRewards({std::make_shared<GemItem>(PRE_REGISTRATION_GEMS)}, Place::SHOP_GEM);
    UiManager::Instance().ShowMessage(
        LocalizationUtils::GetLocalizedString("Messages", "message.pre-registration", "Thanks for your support!"));
}

// The files

void ShopManager::Load() {
    StoredShop stored;
    stored.daily.refreshTime = GameDateTime::UtcNow().Date().WithKind(DateTime::Kind::UTC);
    const std::optional<SaveFile::Found> loaded = SHOP_FILE.Load(stored, DescribeShop);
    if (!loaded) return InitFirstTime();
    guaranteeRecords.Clear();
    // A counter below 0 would hold its guarantee back for ever.
    for (const auto& [key, counter] : stored.guarantees) guaranteeRecords[key] = std::max(0, counter);
    const size_t slots = stored.daily.items.size();
    std::erase_if(stored.daily.items, [](const Slot& slot) { return !IsSound(slot); });
    dailyShopSave = std::move(stored.daily);
    // Gems taken below 0 would hand out more than a day holds.
    dailyShopSave.freeGem = std::max(dailyShopSave.freeGem, 0);
    dailyShopSave.adGem = std::max(dailyShopSave.adGem, 0);
    dailyShopSave.refreshTime = dailyShopSave.refreshTime.WithKind(DateTime::Kind::UTC);
    usedGemExtraRewardList = std::move(stored.usedGemExtraRewardList);
    if (loaded->version != SAVE_FILE_VERSION || dailyShopSave.items.size() != slots) Save();
}

void ShopManager::InitFirstTime() {
    guaranteeRecords.Clear();
    dailyShopSave = {.refreshTime = GameDateTime::UtcNow().Date().WithKind(DateTime::Kind::UTC)};
    usedGemExtraRewardList.clear();
    Save();
}

void ShopManager::LoadPacks() {
    std::vector<std::string> ids;
    PACKS_FILE.Load(ids, DescribePacks);
    purchasedPacks = std::set(ids.begin(), ids.end());
}

void ShopManager::Save() const {
    StoredShop stored{.daily = dailyShopSave, .usedGemExtraRewardList = usedGemExtraRewardList};
    for (const auto& [key, counter] : guaranteeRecords) stored.guarantees.emplace_back(key, counter);
    SHOP_FILE.Save(stored, DescribeShop);
}

void ShopManager::SavePacks() const {
    const std::vector<std::string> ids(purchasedPacks.begin(), purchasedPacks.end());
    PACKS_FILE.Save(ids, DescribePacks);
}
