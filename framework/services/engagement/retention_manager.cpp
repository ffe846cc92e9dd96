/*
 * Keeps a streak as its first day and a day count, so the next expected day is the start plus the
 * count. After loading, a routine compares today with that day every few seconds, which also
 * catches midnight passing during play. CountToday extends the streak, leaves it alone or starts a
 * new one, and each change is saved at once.
 */
#include "framework/services/engagement/retention_manager.h"

#include "engine/app/system_clock.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"

#include <algorithm>

namespace {

constexpr SaveFile RETENTION_FILE{"retention.bin", 0};
constexpr float CHECK_INTERVAL = 5; // seconds of game time

// Bounds that keep the date arithmetic on a damaged file within the calendar.
constexpr std::int64_t MAX_TICKS = 2'500'000'000'000'000'000;
constexpr int MAX_DAY_COUNT = 100'000;

// A date is kept as its ticks alone.
void DescribeDate(SaveFields& fields, auto& date) {
    fields.As<std::int64_t>(
        date, [](DateTime stored) { return stored.Ticks(); },
        [](std::int64_t ticks) { return DateTime(std::clamp<std::int64_t>(ticks, 0, MAX_TICKS)); });
}

constexpr auto DescribeStreak = [](SaveFields& fields, auto& streak) {
    DescribeDate(fields, streak.firstTime);
    DescribeDate(fields, streak.consecutiveStartTime);
    fields.Field(streak.consecutiveDayCount);
};

} // namespace

REGISTER_COMPONENT(RetentionManager);

void RetentionManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &RetentionManager::Init);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &RetentionManager::Load);
}

void RetentionManager::Init() {
    // Loading comes first: with the initial count of 0, the routine would start a new streak and
    // save it over the stored one.
    RETENTION_FILE.LoadWhole([this] { Load(); });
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
    if (streak.consecutiveDayCount == 0) return StartStreak();
    // Starting on 30 March with a count of 2, the last counted day is the 31st and the next is 1
    // April. On the 1st the count becomes 3, on the 31st it stays, and on another day of the month
    // the streak restarts.
    if (today == streak.consecutiveStartTime.AddDays(streak.consecutiveDayCount).Day()) {
        ++streak.consecutiveDayCount;
        Save();
    } else if (today != streak.consecutiveStartTime.AddDays(streak.consecutiveDayCount - 1).Day()) {
        StartStreak();
    }
}

void RetentionManager::StartStreak() {
    streak.consecutiveStartTime = SystemClock::Now();
    streak.consecutiveDayCount = 1;
    Save();
}

void RetentionManager::InitFirstTime() {
    // Set only here; a restarted streak keeps it.
    streak.firstTime = SystemClock::Now();
    StartStreak();
}

void RetentionManager::Load() {
    Streak stored;
    if (!RETENTION_FILE.Load(stored, DescribeStreak)) return InitFirstTime();
    streak = stored;
    // A negative count becomes 0, which CountToday treats as no streak.
    streak.consecutiveDayCount = std::clamp(streak.consecutiveDayCount, 0, MAX_DAY_COUNT);
}

void RetentionManager::Save() const {
    RETENTION_FILE.Save(streak, DescribeStreak);
}
