/*
 * Adds up play time frame by frame and sends an event as each threshold is passed. Init builds the
 * thresholds, loads the saved count and starts two routines, one that saves and one that reports.
 * The time and the last reported threshold are saved together, so a later launch resumes both. The
 * thresholds must exist before Load, which removes those already reported; a loaded cloud save
 * runs Load again.
 */
#include "framework/services/engagement/playtime_manager.h"

#include "engine/app/time.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/services/analytics/analytics.h"
#include "framework/services/analytics/analytics_extensions_base.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr SaveFile PLAYTIME_FILE{PlaytimeManager::SAVE_FILE_NAME, 0};

// Shared by Load and Save, so that both handle the same fields in the same order.
constexpr auto DescribeCounted = [](SaveFields& fields, auto& counted) {
    fields.Field(counted.playtime);
    fields.Field(counted.lastSentPlaytimeEvent);
};
constexpr std::uint32_t LOADING_PRIORITY = 1000;

// Seconds of real time.
constexpr float SAVE_INTERVAL = 10;
constexpr float FIRST_REPORT_DELAY = 1;
constexpr float REPORT_INTERVAL = 0.1f;
constexpr double MAX_COUNTED_STARTUP_TIME = 10;
constexpr float MAX_COUNTED_FRAME_TIME = 1;

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;

// From 0 s, the ladder climbs by `step` until it reaches `top`, then goes on with the next stretch.
constexpr struct {
    int step;
    int top;
} LADDER[] = {
    {10, 10},
    {20, 30},
    {30, MINUTE},
    {MINUTE, 10 * MINUTE},
    {2 * MINUTE, 20 * MINUTE},
    {5 * MINUTE, 30 * MINUTE},
    {10 * MINUTE, HOUR},
    {30 * MINUTE, 5 * HOUR},
    {HOUR, 10 * HOUR},
    {5 * HOUR, 50 * HOUR},
    {10 * HOUR, 100 * HOUR},
    {50 * HOUR, 500 * HOUR},
    {500 * HOUR, 5000 * HOUR},
};

} // namespace

REGISTER_COMPONENT(PlaytimeManager);

void PlaytimeManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &PlaytimeManager::Init, LOADING_PRIORITY);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &PlaytimeManager::Load);
}

void PlaytimeManager::Init() {
    InitEventThresholds();
    PLAYTIME_FILE.LoadWhole([this] { Load(); });
    // Must follow the load, which overwrites the count. A reading of 4 adds 4 seconds, one of 25
    // adds only 10.
    counted.playtime += std::min<double>(Time::Real(), MAX_COUNTED_STARTUP_TIME);
    StartRoutine(SavePeriodically());
    StartRoutine(SendEvents());
    initialized = true;
}

void PlaytimeManager::Update() {
    // Frames before Init are skipped because loading would discard them. The cap keeps one long
    // stall from counting as play.
    if (initialized) counted.playtime += std::min(Time::UnscaledDelta(), MAX_COUNTED_FRAME_TIME);
}

int PlaytimeManager::GetWholePlaytimeSeconds() const {
    // Clamped before the cast, since converting a double outside the range of int is undefined.
    // The comparison also turns a NaN into 0.
    return counted.playtime > 0 ? static_cast<int>(std::min<double>(counted.playtime, std::numeric_limits<int>::max()))
                                : 0;
}

std::string PlaytimeManager::FormatPlaytime(TimeSpan playtime) {
    const auto seconds = static_cast<int>(playtime.TotalSeconds());
    // Evaluated left to right: 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds, so
    // "0001_02_05".
    return Format("{0:D4}_{1:D2}_{2:D2}", seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
}

void PlaytimeManager::InitEventThresholds() {
    eventThresholds = {TimeSpan()};
    int seconds = 0;
    // The seconds carry over between stretches: 10, 30, 60, 120 and so on. Each step must divide
    // its stretch evenly, or the ladder would overshoot the top.
    for (const auto& [step, top] : LADDER)
        while (seconds < top) eventThresholds.push_back(TimeSpan::FromSeconds(seconds += step));
}

void PlaytimeManager::RemoveSentEvents() {
    // The last reported threshold goes too: after 60 s, the next one left is 120 s. Nothing is
    // ever put back, so a reload cannot repeat a report from this launch.
    std::erase_if(eventThresholds, [&](TimeSpan threshold) { return threshold <= counted.lastSentPlaytimeEvent; });
}

void PlaytimeManager::InitFirstTime() {
    counted.playtime = 0;
    // Below the 0 threshold, so that a load before the first report does not remove it as already
    // sent.
    counted.lastSentPlaytimeEvent = TimeSpan::FromSeconds(-1);
    Save();
}

void PlaytimeManager::Load() {
    counted = {};
    if (!PLAYTIME_FILE.Load(counted, DescribeCounted)) return InitFirstTime();
    // It would never count up to anything again.
    if (!std::isfinite(counted.playtime) || counted.playtime < 0) counted.playtime = 0;
    RemoveSentEvents();
}

void PlaytimeManager::Save() const {
    PLAYTIME_FILE.Save(counted, DescribeCounted);
}

Routine PlaytimeManager::SavePeriodically() {
    while (true) {
        Log::Guard([this] { Save(); });
        co_await RealSeconds(SAVE_INTERVAL);
    }
}

// One threshold at a time, so that a backlog does not flood the service.
Routine PlaytimeManager::SendEvents() {
    co_await RealSeconds(FIRST_REPORT_DELAY);
    while (!eventThresholds.empty()) {
        // Strictly greater, so the 0 threshold waits until some time has been counted.
        if (counted.playtime > eventThresholds.front().TotalSeconds()) {
            // Copied before pop_front destroys the element. Saving right after the send, not at
            // the next periodic save, narrows the time in which a shutdown could lead to a
            // repeated report.
            counted.lastSentPlaytimeEvent = eventThresholds.front();
            eventThresholds.pop_front();
            SendPlaytimeEvent(counted.lastSentPlaytimeEvent);
            Log::Guard([this] { Save(); });
        }
        co_await RealSeconds(REPORT_INTERVAL);
    }
}

void PlaytimeManager::SendPlaytimeEvent(TimeSpan threshold) const {
    int value = 1;
    try {
        value = AnalyticsExtensionsBase::Instance().GetPlaytimeEventValue();
    } catch (const std::exception&) {
        // The game's hook may depend on a scene that has not loaded yet.
    }
    Analytics::SendCustomEvent({"Engagement", "Playtime", FormatPlaytime(threshold)}, value);
}
