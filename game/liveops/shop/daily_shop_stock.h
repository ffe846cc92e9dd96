// The daily shop: a gem slot, claimed free or for an ad a few times a day, and a stock of discounted blueprints for
// coins and pieces for gems, each sold once, drawn anew at every UTC midnight.
#pragma once

#include "engine/routines/routine.h"
#include "game/data/equipment/equipment_types.h"
#include "game/data/ui/shop_ui_data.h"

#include <optional>
#include <string>
#include <string_view>

class ShopStore;
struct DailyShopSave;

class DailyShopStock final {
public:
    explicit DailyShopStock(ShopStore& store);

    // Renews the stock whenever it is due, checking every second.
    Routine RefreshDailyShop();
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

    // None while the daily shop is locked.
    std::optional<DailyShop> GetDailyShopUiData();

private:
    void OpenDailyShopGem(bool quiet);
    void OpenDailyShopEquipment(EquipmentQuality quality, EquipmentType type);
    void OpenDailyShopBlueprint(EquipmentCategory category, int count);
    void Save() const;

    ShopStore& store;
    DailyShopSave& dailyShopSave;
};
