// Measures the total play time over all launches, and reports each rung of a ladder of thresholds once.
#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <deque>
#include <string>

class PlaytimeManager final : public Component, public Singleton<PlaytimeManager> {
public:
    static constexpr const char* SAVE_FILE_NAME = "playtime.bin";

    // 0 until the loading step has run.
    double GetPlaytimeSeconds() const { return counted.playtime; }
    int GetWholePlaytimeSeconds() const;

    // Hours, minutes and seconds: "0005_00_00".
    static std::string FormatPlaytime(TimeSpan playtime);

private:
    void Start() override;
    void Update() override;
    void Init();
    void InitEventThresholds();
    void RemoveSentEvents();
    void InitFirstTime();
    void Load();
    void Save() const;
    Routine SavePeriodically();
    Routine SendEvents();
    void SendPlaytimeEvent(TimeSpan threshold) const;

    // What the file keeps.
    struct Counted {
        double playtime = 0; // seconds
        TimeSpan lastSentPlaytimeEvent;
    };
    Counted counted;
    bool initialized = false;
    std::deque<TimeSpan> eventThresholds; // not yet reported, ascending
};
