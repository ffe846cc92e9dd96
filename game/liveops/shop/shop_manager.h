// The shop tab's state and rules: the daily shop, renewed at every UTC midnight; the supply crates and the special
// crate, whose guaranteed rows count every draw; the gem packs, doubled the first time each is taken; the coin packs,
// worth hours of idle earnings, the first also free or paid by an ad a few times; and the chapter packs, one to an
// unlocked chapter and each taken once. Screens never change it: every button calls an action of its snapshot.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/items/place.h"
#include "game/data/liveops/shop_config.h"
#include "game/data/ui/shop_ui_data.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class TimeChargeableValue;

class ShopManager final : public Component, public Singleton<ShopManager> {
public:
    static constexpr const char* SAVE_FILE_NAME = "shop.bin";
    static constexpr int SAVE_FILE_VERSION = 4;
    // The chapter packs that have been taken, by product id.
    static constexpr const char* PACKS_FILE_NAME = "shop-packs.bin";
    static constexpr int PACKS_FILE_VERSION = 0;
    static constexpr const char* UNLOCKABLE_NAME = "Shop";
    static constexpr const char* DAILY_SHOP_UNLOCKABLE_NAME = "Daily Shop";
    static constexpr const char* PRE_REGISTRATION_PRODUCT_ID = "pre-registration-reward";

    // The day's stock, with the gem claims taken since it was renewed.
    struct DailyShopSave {
        struct Item {
            ItemType itemType = ItemType::NONE; // EQUIPMENT or BLUEPRINT
            bool bought = false;
            int discount = 0; // percent off
            EquipmentType equipmentType = EquipmentType::UNKNOWN;
            EquipmentQuality equipmentQuality = EquipmentQuality::NORMAL;
            EquipmentCategory blueprintCategory = EquipmentCategory::WEAPON;
            int count = 0; // blueprints
        };

        DateTime refreshTime; // UTC; a midnight once renewed
        int freeGem = 0;
        int adGem = 0;
        std::vector<Item> items;
    };

    ShopManager();
    ~ShopManager() override;

    // Whether its loading step has run; the shop page waits for it.
    bool IsInitialized() const { return initialized; }
    ShopMenuUiData GetShopUiData();
    // The shop tab's badge: a free crate, key, coin pack or daily gem claim is waiting. It ignores the daily shop's
    // lock.
    bool IsAnyFreeItemAvailable() const;
    bool IsGemExtraRewardAvailable(int packIndex) const;
    int GetCoinCount(int hours) const;
    static ItemList GetStageRewardItems(const std::vector<ItemTypeCount>& items);
    bool IsStagePackPurchased(const std::string& productId) const { return purchasedPacks.contains(productId); }
    // The first chapter pack's card, as the shop shows it; null before the loading step.
    std::optional<ShopStagePackUiData> GetStagePackUiData(int index);

    // Coin packs; only the first has free and ad takes.
    void CoinFreePressed(bool quiet);
    void CoinAdPressed();
    void CoinGemPressed(int index);
    void GemPressed(int index);
    // A pack that has been taken is refused with a toast.
    void StagePackOffered(int index);
    void StagePackPressed(int index);

    // Crates; `quiet` grants without the crate screen.
    void CommonCrateKeyPressed(bool quiet);
    void CommonCrateGemPressed();
    void CommonCrateAdPressed();
    void EliteCrateKeyPressed(bool quiet);
    void EliteCrateAdPressed();
    void SpecialCrateX1Pressed(bool quiet);
    void SpecialCrateX10Pressed();
    void SpecialCratePressed(int count, int price, bool quiet);
    void OpenCrate(CrateType type, bool quiet);
    void OpenSpecialCrate(int count, bool quiet);
    void OpenRewards(CrateType crateType, int count, bool quiet);
    ItemPtr GetReward(CrateType crateType, const std::vector<CrateReward>& rows);
    // Stable for good: the saved counters are kept under it. Registers the key with 0.
    int GetGuaranteeId(CrateType crateType, EquipmentQuality quality, bool special, EquipmentSet set,
                       EquipmentCategory category);
    int GetGuaranteeCounter(int key) const;

    // The daily shop.
    void RefreshDailyShopInternal();
    static bool IsDailyShopUnlocked();
    int GetDailyShopFreeRemainingAttempts() const;
    int GetDailyShopAdRemainingAttempts() const;
    int GetDailyShopEquipmentPrice(EquipmentQuality quality, EquipmentCategory category, int discount) const;
    int GetDailyShopBlueprintPrice(int count, int discount) const;
    static std::string GetCategoryTitle(std::string_view id);
    void DailyShopFreeGemPressed(bool quiet);
    void DailyShopAdGemPressed();
    void DailyShopPressed(int index);
    const DailyShopSave& GetDailyShopSave() const { return dailyShopSave; }

    // Developer cheats: the free takes, then every crate that the keys and gems can open.
    void CheatClaim();
    void CheatProgress();

private:
    void Start() override;
    void Init();
    void OnChanged() const;
    void Load();
    void LoadPacks();
    void InitFirstTime();
    void Save() const;
    void SavePacks() const;
    void AddRegistrations();
    void AddTutorial() const;

    void OpenCoin(int index, bool quiet);
    void OpenGem(int index);
    void OpenStagePack(int index);
    void OpenCommonCrate(bool quiet);
    void OpenEliteCrate(bool quiet);
    void OpenDailyShopGem(bool quiet);
    void OpenDailyShopEquipment(EquipmentQuality quality, EquipmentType type);
    void OpenDailyShopBlueprint(EquipmentCategory category, int count);

    Routine RefreshDailyShop();
    Routine WaitToGivePreRegistrationReward();
    std::optional<DailyShop> GetDailyShopUiData();
    ShopCrateUiData GetCrateUiData(CrateType type);
    ShopSpecialCrateUiData GetSpecialCrateUiData();
    int CurrentGuarantee(CrateType type, const CrateReward& row);
    ShopFreeBuyMethod FreeMethod(const TimeChargeableValue* counter, int max, std::function<void()> pressed) const;
    int OfferedStagePackCount() const;

    const ShopConfig* config = nullptr;
    std::unique_ptr<TimeChargeableValue> commonCrateAdValue;
    std::unique_ptr<TimeChargeableValue> eliteCrateAdValue;
    std::unique_ptr<TimeChargeableValue> coinFreeValue;
    std::unique_ptr<TimeChargeableValue> coinAdValue;
    OrderedMap<int, int> guaranteeRecords; // guarantee key -> draws since the row's last piece
    DailyShopSave dailyShopSave;
    std::vector<int> usedGemExtraRewardList; // gem packs whose first take has been doubled
    std::set<std::string> purchasedPacks;    // product ids of the chapter packs taken
    RoutineHandle preRegistration;
    bool initialized = false;
};
