// The daily clock of the daily events: at each 00:00 UTC the gold mine gets its challenges back. The next reset is
// stored, and moves on by whole days once it has passed; nothing resets before the first entry into the menus.
#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/ui/daily_events_ui_data.h"

class DailyEventsManager final : public Component, public Singleton<DailyEventsManager> {
public:
    static constexpr const char* UNLOCKABLE_NAME = "Daily Events";
    static constexpr const char* BUTTON = "Canvas/MainMenu/Menus/BattleMenu/SideButtons/Right/DailyEventsButton";
    static constexpr const char* SAVE_FILE_NAME = "daily-events.bin";
    static constexpr int SAVE_FILE_VERSION = 0;

    struct DailyEventsSave {
        DateTime resetDateTime; // UTC; the next reset
    };

    DailyEventsUiData GetDailyEventsUiData() const;
    // The badge of the home screen's button.
    bool IsAnyEventAvailable() const;

private:
    void Start() override;
    void Init();
    void OnUiPreInit();
    Routine PollReset();
    void TimerReset();
    void Load();
    void Save() const;

    DailyEventsSave save;
    RoutineHandle resetPoll; // from the first entry into the menus
};
