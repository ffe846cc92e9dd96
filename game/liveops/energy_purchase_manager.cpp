/*
 * Sells energy in two ways, each limited by a rechargeable counter of attempts. Init builds both
 * counters from the configuration, and a change in either raises EnergyPurchaseChanged. The UI
 * takes a snapshot whose callbacks lead back to the two press methods, which check the limits
 * again and then share one reward step. Nothing here may be asked before Init has run, since the
 * configuration pointer and both counters are null until then.
 */
#include "game/liveops/energy_purchase_manager.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/services/funnels/journey.h"
#include "game/data/events/liveops_events.h"
#include "game/data/events/mission_reports.h"
#include "game/data/liveops/energy_purchase_config.h"
#include "game/data/time/time_chargeable_value.h"
#include "game/data/ui/account_screens.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/user_manager.h"
#include "game/services/rewarded_ad_manager.h"

REGISTER_COMPONENT(EnergyPurchaseManager);

namespace {

void ShowComeBackTomorrow() {
    AccountScreens::Get().ShowNotice(Notice::TOAST, LocalizationUtils::GetLocalizedString(
                                                        "Messages", "toast.come-back-tomorrow", "Come back tomorrow!"));
}

} // namespace

EnergyPurchaseManager::EnergyPurchaseManager() = default;
// Defined here because destroying the unique_ptr members needs TimeChargeableValue complete, and
// the header only declares it.
EnergyPurchaseManager::~EnergyPurchaseManager() = default;

void EnergyPurchaseManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &EnergyPurchaseManager::Init);
}

void EnergyPurchaseManager::Init() {
    config = &EnergyPurchaseConfig::Get();
    const auto changed = [](int) { EventManager::Call<Events::Game::EnergyPurchaseChanged>(); };
    adValue = TimeChargeableValue::Attempts(AD_PLACEMENT, config->adMax, config->adRefillTime, changed);
    gemValue = TimeChargeableValue::Attempts(GEM_COUNTER, config->gemMax, config->gemRefillTime, changed);
}

EnergyPurchaseUiData EnergyPurchaseManager::GetEnergyPurchaseUiData() {
    EnergyPurchaseUiData data;
    // The counts are copied as they stand now, so a screen must ask again after
    // EnergyPurchaseChanged.
    data.ad = {
        .price = 0,
        .value = config->adEnergy,
        .canUse = adValue->Get() > 0,
        .remainingAttempts = adValue->Get(),
        .maxAttempts = config->adMax,
        .isSufficient = true,
        .pressed = [this] { AdPressed(); },
    };
    data.gem = {
        .price = config->gemRequired,
        .value = config->gemEnergy,
        .canUse = gemValue->Get() > 0,
        .remainingAttempts = gemValue->Get(),
        .maxAttempts = config->gemMax,
        .isSufficient = UserManager::Instance().GetGem() >= config->gemRequired,
        .pressed = [this] { GemPressed(); },
    };
    return data;
}

void EnergyPurchaseManager::AdPressed() {
    if (adValue->Get() <= 0) return ShowComeBackTomorrow();
    // The attempt is used up in the callback, together with the reward, so showing the ad does not
    // by itself cost an attempt.
    RewardedAdManager::Instance().ShowRewardedAd(AD_PLACEMENT, [this] {
        adValue->Consume(1);
        ShowEnergyReward(config->adEnergy);
    });
    Journey::Send("EnergyAd");
}

void EnergyPurchaseManager::GemPressed() {
    if (gemValue->Get() <= 0) return ShowComeBackTomorrow();
    UserManager& user = UserManager::Instance();
    // Both checks come before any spending: with 80 gems against a price of 100, the attempt is
    // kept too.
    if (user.GetGem() < config->gemRequired)
        return AccountScreens::Get().ShowInsufficientResources(ItemType::GEM, config->gemRequired);
    gemValue->Consume(1);
    user.ConsumeGem(config->gemRequired, Place::ENERGY_SHOP);
    ShowEnergyReward(config->gemEnergy);
    Journey::Send("EnergyGem");
}

// The mission counts one purchase per call, however much energy `count` holds.
void EnergyPurchaseManager::ShowEnergyReward(int count) const {
    InventoryManager::ShowRewards({std::make_shared<EnergyItem>(count)}, Place::ENERGY_SHOP);
    ReportTaskDone(MissionType::ENERGY_BUY);
    Journey::Send("Energy");
}
