// The daily login reward: once each local calendar day the player claims the next day of a seven-day cycle, and every
// second claimed day opens a chest, five to a window of ten days. Missed days only put the next claim off.
#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/ui/daily_reward_ui_data.h"

#include <vector>

struct DailyRewardConfig;

class DailyRewardManager final : public Component, public Singleton<DailyRewardManager> {
public:
    static constexpr const char* SAVE_FILE_NAME = "daily-reward.bin";
    static constexpr int SAVE_FILE_VERSION = 1;

    // The day reward is ready once local time is past `nextTime`.
    bool IsReady() const;
    TimeSpan GetTimeToNextReward() const;
    // The day on offer, or the last one claimed while none is.
    int GetCurrentDay() const;
    int GetClaimedRewardsCount() const { return save.claimedRewardsCount; }

    DailyRewardUiData GetUiData();
    // The badge of the home screen's button.
    bool IsAnyClaimPossible();
    DailyRewardChestStatus GetChestStatus(int day);

    // Both ignore what cannot be claimed. `quiet` grants without the reward screen.
    void OnDayClaim(bool quiet);
    void OnChestClaim(int day, bool quiet);
    void CheatClaim();

private:
    void Start() override;
    void Init();
    Routine WatchClock();

    ItemList GetDayRewards(int day, bool ui) const;
    ItemList GetChestRewards(int day, bool ui) const;
    ItemList GetRewards(const std::vector<ItemTypeCount>& entries, bool ui) const;
    int GetCurrentDayIndex() const;
    int GetFirstUnclaimedChestDay() const;
    // The flag of the chest of `day`, which the list grows to hold.
    std::vector<bool>::reference ChestFlag(int day);
    static void CheckChestDay(int day);
    void ReportDays() const;

    void InitFirstTime();
    void Load();
    void Save() const;

    // The ready moment is a local wall-clock time, kept as its bare ticks: after a change of time zone it is still
    // midnight of the same date.
    struct DailyRewardSave {
        DateTime nextTime{0, DateTime::Kind::LOCAL};
        int claimedRewardsCount = 0;
        std::vector<bool> chestsClaimed; // entry k: the chest of day 2 (k + 1)
    };

    const DailyRewardConfig* config = nullptr;
    DailyRewardSave save;
};
