// Energy for sale: a fixed amount for watching an ad, and another for gems. Each way has its own attempts, which come
// back one at a time and keep themselves.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/ui/energy_purchase_ui_data.h"

#include <memory>

struct EnergyPurchaseConfig;
class TimeChargeableValue;

class EnergyPurchaseManager final : public Component, public Singleton<EnergyPurchaseManager> {
public:
    static constexpr const char* AD_PLACEMENT = "energy-purchase-ad"; // also the ad attempts' counter
    static constexpr const char* GEM_COUNTER = "energy-purchase-gem";

    EnergyPurchaseManager();
    ~EnergyPurchaseManager() override;

    EnergyPurchaseUiData GetEnergyPurchaseUiData();
    // Both answer an empty counter with a toast, and spend nothing.
    void AdPressed();
    void GemPressed();

private:
    void Start() override;
    void Init();
    void ShowEnergyReward(int count) const;

    const EnergyPurchaseConfig* config = nullptr;
    std::unique_ptr<TimeChargeableValue> adValue;
    std::unique_ptr<TimeChargeableValue> gemValue;
};
