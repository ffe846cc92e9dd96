// The shop tab's state and rules, in three parts: the supply crates and the special crate, whose guaranteed rows count
// every draw; the daily shop, renewed at every UTC midnight; and the packs of gems, coins and chapters. The manager
// starts them, keeps their files, registers what the shop unlocks and offers, and builds the snapshot of all three.
// Screens never change it: every button calls an action of its snapshot.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/liveops/shop_config.h"
#include "game/data/ui/shop_ui_data.h"
#include "game/liveops/shop/daily_shop_stock.h"
#include "game/liveops/shop/shop_crates.h"
#include "game/liveops/shop/shop_packs.h"
#include "game/liveops/shop/shop_store.h"

#include <optional>
#include <string>
#include <vector>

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

    using DailyShopSave = ::DailyShopSave;

    ShopManager();
    ~ShopManager() override;

    // Whether its loading step has run; the shop page waits for it.
    bool IsInitialized() const { return initialized; }
    ShopMenuUiData GetShopUiData();
    // The shop tab's badge: a free crate, key, coin pack or daily gem claim is waiting. It ignores the daily shop's
    // lock.
    bool IsAnyFreeItemAvailable() const;

    // The packs.
    bool IsGemExtraRewardAvailable(int packIndex) const { return packs.IsGemExtraRewardAvailable(packIndex); }
    int GetCoinCount(int hours) const { return packs.GetCoinCount(hours); }
    static ItemList GetStageRewardItems(const std::vector<ItemTypeCount>& items) {
        return ShopPacks::GetStageRewardItems(items);
    }
    bool IsStagePackPurchased(const std::string& productId) const { return packs.IsStagePackPurchased(productId); }
    // The first chapter pack's card, as the shop shows it; null before the loading step.
    std::optional<ShopStagePackUiData> GetStagePackUiData(int index) { return packs.GetStagePackUiData(index); }
    void CoinFreePressed(bool quiet) { packs.CoinFreePressed(quiet); }
    void CoinAdPressed() { packs.CoinAdPressed(); }
    void CoinGemPressed(int index) { packs.CoinGemPressed(index); }
    void GemPressed(int index) { packs.GemPressed(index); }
    // A pack that has been taken is refused with a toast.
    void StagePackOffered(int index) { packs.StagePackOffered(index); }
    void StagePackPressed(int index) { packs.StagePackPressed(index); }

    // The crates.
    void CommonCrateKeyPressed(bool quiet) { crates.CommonCrateKeyPressed(quiet); }
    void CommonCrateGemPressed() { crates.CommonCrateGemPressed(); }
    void CommonCrateAdPressed() { crates.CommonCrateAdPressed(); }
    void EliteCrateKeyPressed(bool quiet) { crates.EliteCrateKeyPressed(quiet); }
    void EliteCrateAdPressed() { crates.EliteCrateAdPressed(); }
    void SpecialCrateX1Pressed(bool quiet) { crates.SpecialCrateX1Pressed(quiet); }
    void SpecialCrateX10Pressed() { crates.SpecialCrateX10Pressed(); }
    void SpecialCratePressed(int count, int price, bool quiet) { crates.SpecialCratePressed(count, price, quiet); }
    void OpenCrate(CrateType type, bool quiet) { crates.OpenCrate(type, quiet); }
    void OpenSpecialCrate(int count, bool quiet) { crates.OpenSpecialCrate(count, quiet); }
    void OpenRewards(CrateType crateType, int count, bool quiet) { crates.OpenRewards(crateType, count, quiet); }
    ItemPtr GetReward(CrateType crateType, const std::vector<CrateReward>& rows) {
        return crates.GetReward(crateType, rows);
    }
    int GetGuaranteeId(CrateType crateType, EquipmentQuality quality, bool special, EquipmentSet set,
                       EquipmentCategory category) {
        return crates.GetGuaranteeId(crateType, quality, special, set, category);
    }
    int GetGuaranteeCounter(int key) const { return crates.GetGuaranteeCounter(key); }

    // The daily shop.
    void RefreshDailyShopInternal() { daily.RefreshDailyShopInternal(); }
    static bool IsDailyShopUnlocked() { return DailyShopStock::IsDailyShopUnlocked(); }
    int GetDailyShopFreeRemainingAttempts() const { return daily.GetDailyShopFreeRemainingAttempts(); }
    int GetDailyShopAdRemainingAttempts() const { return daily.GetDailyShopAdRemainingAttempts(); }
    int GetDailyShopEquipmentPrice(EquipmentQuality quality, EquipmentCategory category, int discount) const {
        return daily.GetDailyShopEquipmentPrice(quality, category, discount);
    }
    int GetDailyShopBlueprintPrice(int count, int discount) const {
        return daily.GetDailyShopBlueprintPrice(count, discount);
    }
    static std::string GetCategoryTitle(std::string_view id) { return DailyShopStock::GetCategoryTitle(id); }
    void DailyShopFreeGemPressed(bool quiet) { daily.DailyShopFreeGemPressed(quiet); }
    void DailyShopAdGemPressed() { daily.DailyShopAdGemPressed(); }
    void DailyShopPressed(int index) { daily.DailyShopPressed(index); }
    const DailyShopSave& GetDailyShopSave() const { return daily.GetDailyShopSave(); }

    // Developer cheats: the free takes, then every crate that the keys and gems can open.
    void CheatClaim();
    void CheatProgress();

private:
    void Start() override;
    void Init();
    void AddRegistrations();
    Routine WaitToGivePreRegistrationReward();

    ShopStore store;
    ShopCrates crates{store};
    DailyShopStock daily{store};
    ShopPacks packs{store};
    RoutineHandle preRegistration;
    bool inMenus = false; // from the menus' start to their end, when the pre-registration reward can show
    bool initialized = false;
};
