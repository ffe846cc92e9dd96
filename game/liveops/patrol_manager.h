// Recon, the idle earnings: coins and account experience build up with the real time since the last claim, up to a
// cap per kind, and a claim pays them. Quick earnings pay a few hours of the same at once, for an ad or for energy,
// each as often as its regenerating counter allows. The coin rate also prices every reward that is counted in hours.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/items/item.h"
#include "game/data/ui/patrol_ui_data.h"

#include <memory>

struct PatrolConfig;
class TimeChargeableValue;

class PatrolManager final : public Component, public Singleton<PatrolManager> {
public:
    static constexpr const char* PATROL_UNLOCKABLE_NAME = "Recon";
    static constexpr const char* QUICK_EARNINGS_UNLOCKABLE_NAME = "Quick Earnings";
    static constexpr const char* BUTTON = "Canvas/MainMenu/Menus/BattleMenu/MiddleButtons/OfflineEarningsButton";
    static constexpr const char* SAVE_FILE_NAME = "patrol.bin";
    static constexpr int SAVE_FILE_VERSION = 1;
    static constexpr const char* NOTIFICATION_ID = "offline-rewards";

    struct PatrolSave {
        DateTime lastClaimTime;                // UTC; the start of the running period
        OrderedMap<ItemType, float> residuals; // the fraction of a unit carried to the next grant
    };

    PatrolManager();
    ~PatrolManager() override;

    // Stamps the moment up to which the next claim counts.
    PatrolUiData GetPatrolUiData();
    PatrolQuickEarningUiData GetPatrolQuickEarningUiData();

    // Since the last claim, up to the most that Recon gathers. Reading it stamps nothing.
    TimeSpan GetGatheredTime() const;
    TimeSpan GetMaxTime() const;
    int GetValuePerHour(ItemType type) const;
    int GetMaxValue(ItemType type) const;
    bool IsClaimable() const;
    bool ShouldShowUiNotification() const { return IsClaimable(); }
    int GetQuickEarningEnergyMax() const;

    // Ignored until `claimMinutes` have passed since the last claim. `quiet` grants without the reward screen.
    void ClaimPressed(bool quiet);
    void QuickEarningAdPressed();
    void QuickEarningEnergyPressed();
    void CheatClaim();

private:
    void Start() override;
    void Init();
    void AddUnlockables() const;

    // What `hours` of accrual earn. With `claim` the fractions are carried, the file saved and the items settled.
    ItemList GetRewards(double hours, bool claim);
    int Level() const;
    static int EarningsFactor();
    void GrantQuickEarnings();
    Routine WatchClaimable();
    Routine RequestAuthorizationSoon();
    void UpdateNotification() const;
    void OnUnlockableUnlocked(const std::string& name);
    void OnCardFundChanged();

    void InitFirstTime();
    void Load();
    void Save() const;
    void Call() const;

    const PatrolConfig* config = nullptr;
    PatrolSave save;
    bool claimable = false;    // at the last poll
    DateTime currentClaimTime; // UTC; when the screen's record was built
    std::unique_ptr<TimeChargeableValue> quickEarningAdValue;
    std::unique_ptr<TimeChargeableValue> quickEarningEnergyValue;
    bool initialized = false;
    bool notificationAuthorizationRequested = false; // in this run of the app
};
