// The supply crates and the special crate: the common crate opens with a key, for gems or for an ad, the elite crate
// with a key or for an ad, the special crate for gems, one or ten at once. Every draw of a crate counts toward each of
// its guaranteed rows, and any piece that meets a row restarts its count.
#pragma once

#include "game/data/items/item.h"
#include "game/data/liveops/crate_type.h"
#include "game/data/ui/shop_ui_data.h"

#include <functional>
#include <memory>
#include <vector>

class ShopStore;
class TimeChargeableValue;

class ShopCrates final {
public:
    explicit ShopCrates(ShopStore& store);
    ~ShopCrates();

    // The two crates' ad counters, made at the shop's loading step.
    void MakeCounters(const std::function<void(int)>& changed);
    // An ad opening or a key of either crate is waiting.
    bool IsAnyFreeItemAvailable() const;

    // `quiet` grants without the crate screen.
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

    ShopCrateUiData GetCrateUiData(CrateType type);
    ShopSpecialCrateUiData GetSpecialCrateUiData();

private:
    void CrateAdPressed(CrateType type);
    void OpenCommonCrate(bool quiet);
    void OpenEliteCrate(bool quiet);
    int CurrentGuarantee(CrateType type, const CrateReward& row);
    // The counter of a key, registered with 0 when it is new.
    int& Counter(int key);

    ShopStore& store;
    std::unique_ptr<TimeChargeableValue> commonCrateAdValue;
    std::unique_ptr<TimeChargeableValue> eliteCrateAdValue;
};
