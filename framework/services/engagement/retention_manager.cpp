#include "framework/services/engagement/retention_manager.h"

#include "engine/app/system_clock.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/game_save.h"

#include <algorithm>

namespace {

constexpr int SAVE_FILE_VERSION = 0;
constexpr const char* SAVE_FILE_NAME = "retention.bin";
constexpr float CHECK_INTERVAL = 5; // seconds of game time

// Bounds that keep the date arithmetic on a damaged file within the calendar.
constexpr std::int64_t MAX_TICKS = 2'500'000'000'000'000'000;
constexpr int MAX_DAY_COUNT = 100'000;

DateTime ReadDate(GameSave& save) {
    return DateTime(std::clamp<std::int64_t>(save.ReadLong(0), 0, MAX_TICKS));
}

} // namespace

REGISTER_COMPONENT(RetentionManager);

void RetentionManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &RetentionManager::Init);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &RetentionManager::Load);
}

void RetentionManager::Init() {
    GameSave::LoadWhole(SAVE_FILE_NAME, [this] { Load(); });
    StartRoutine(UpdateConsecutiveDays());
}

Routine RetentionManager::UpdateConsecutiveDays() {
    while (true) {
        CountToday();
        co_await Seconds(CHECK_INTERVAL);
    }
}

// Only the day of the month is compared.
void RetentionManager::CountToday() {
    const int today = SystemClock::Now().Day();
    if (consecutiveDayCount == 0) return StartStreak();
    if (today == consecutiveStartTime.AddDays(consecutiveDayCount).Day()) {
        ++consecutiveDayCount;
        Save();
    } else if (today != consecutiveStartTime.AddDays(consecutiveDayCount - 1).Day()) {
        StartStreak();
    }
}

void RetentionManager::StartStreak() {
    consecutiveStartTime = SystemClock::Now();
    consecutiveDayCount = 1;
    Save();
}

void RetentionManager::InitFirstTime() {
    firstTime = SystemClock::Now();
    StartStreak();
}

void RetentionManager::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) return InitFirstTime();
    GameSave save = GameSave::ForReading(SAVE_FILE_NAME);
    firstTime = ReadDate(save);
    consecutiveStartTime = ReadDate(save);
    consecutiveDayCount = std::clamp(save.ReadInt(0), 0, MAX_DAY_COUNT);
}

void RetentionManager::Save() const {
    GameSave save = GameSave::ForWriting(SAVE_FILE_VERSION);
    save.WriteLong(firstTime.Ticks());
    save.WriteLong(consecutiveStartTime.Ticks());
    save.WriteInt(consecutiveDayCount);
    save.Save(SAVE_FILE_NAME);
}
