// Counts the consecutive calendar days, by the device's local clock, on which the game has run.
#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

class RetentionManager final : public Component, public Singleton<RetentionManager> {
public:
    // 1 on the first day of a streak.
    int GetConsecutiveDayCount() const { return streak.consecutiveDayCount; }

private:
    void Start() override;
    void Init();
    void InitFirstTime();
    void Load();
    void Save() const;
    Routine UpdateConsecutiveDays();
    void CountToday();
    void StartStreak();

    // What the file keeps.
    struct Streak {
        DateTime firstTime;
        DateTime consecutiveStartTime;
        int consecutiveDayCount = 0;
    };
    Streak streak;
};
