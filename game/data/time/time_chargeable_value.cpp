/*
 * Runs a counter that regains one unit per interval up to its maximum, and saves it with the
 * moment the current interval began. The constructor loads that state, works out when the next
 * unit is due and starts a coroutine that compares this with the clock each frame. Time spent away
 * is therefore paid in one step by Refill, while changes by the game go through SetFromOutside.
 */
#include "game/data/time/time_chargeable_value.h"

#include "engine/app/system_clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/save_file.h"
#include "framework/services/notifications/notification_manager.h"
#include "game/data/time/game_date_time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int SAVE_FILE_VERSION = 1;
constexpr int FIRST_BINARY_DATE_VERSION = 1;
constexpr double SHORTEST_REMINDER_DELAY = 60; // seconds

// An unreadable file counts as version 0 too. It has no date at all and reads as long ago, which fills the counter.
DateTime FromText(const std::string& text) {
    if (text.empty()) return DateTime();
    // Text that is present but does not parse counts as now, so it grants no units.
    return DateTime::Parse(text).value_or(GameDateTime::UtcNow()).WithKind(DateTime::Kind::UTC);
}

// Serves both loading and saving. The date appears twice because it was text before version 1 and
// is binary from then on.
constexpr auto DescribeCharge = [](SaveFields& fields, auto& charge) {
    fields.Field(charge.value);
    fields.Former<std::string>(charge.lastFillTime, /*until*/ FIRST_BINARY_DATE_VERSION, FromText);
    fields.Field(charge.lastFillTime, /*since*/ FIRST_BINARY_DATE_VERSION);
};

} // namespace

TimeChargeableValue::TimeChargeableValue(std::string id, int max, int refillSeconds,
                                         std::function<void(int)> onValueChanged,
                                         std::optional<NotificationData> notificationData, bool callbackWorksExternally)
    : id(std::move(id)), max(max), refillSeconds(refillSeconds), onValueChanged(std::move(onValueChanged)),
      callbackWorksExternally(callbackWorksExternally), notificationData(std::move(notificationData)) {
    // Refill divides by the interval. The message reads the member because the parameter has
    // already been moved from.
    if (refillSeconds <= 0) throw std::invalid_argument("The refill interval must be positive: " + this->id);
    // Loading comes first, as the next fill time is derived from the date it reads.
    GameSave::LoadWhole(SaveFileName(), [this] { Load(); });
    // An interval that would end beyond the calendar leaves the next unit overdue, which starts a sound one.
    Log::Guard([this] { StartInterval(charge.lastFillTime); });
    recharging = ResourceManager::Instance().StartRoutine(Recharge());
    UpdateNotification();
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &TimeChargeableValue::Load);
    EventManager::AddListener<Events::Notifications::RescheduleNotifications>(this,
                                                                              &TimeChargeableValue::UpdateNotification);
}

std::unique_ptr<TimeChargeableValue> TimeChargeableValue::Attempts(std::string id, int max, int refillSeconds,
                                                                   std::function<void(int)> onValueChanged) {
    // No reminder, and the callback also hears of changes made by the game, not just timed
    // refills.
    return std::make_unique<TimeChargeableValue>(std::move(id), max, refillSeconds, std::move(onValueChanged),
                                                 std::nullopt, true);
}

TimeChargeableValue::~TimeChargeableValue() {
    // The coroutine and the listeners both use this object, so they must end with it.
    recharging.Stop();
    if (EventManager::Exists()) EventManager::RemoveListeners(this);
}

std::optional<TimeSpan> TimeChargeableValue::GetReminderDelay() const {
    if (!notificationData || charge.value >= max) return std::nullopt;
    const double toNextUnit = std::trunc((nextFillTime - GameDateTime::UtcNow()).TotalSeconds());
    // The unit in progress plus full intervals for the rest: with 2 of 5 units, 100 seconds to the
    // next and an interval of 300, the delay is 100 + 2 * 300 = 700 seconds.
    const double delay = toNextUnit + (static_cast<double>(max) - charge.value - 1) * refillSeconds;
    if (delay < SHORTEST_REMINDER_DELAY) return std::nullopt;
    return TimeSpan::FromSeconds(delay);
}

void TimeChargeableValue::Add(int count) {
    // Not capped at the maximum: a surplus stays until it is spent, since Refill adds nothing to a
    // full counter. The sum is a double so that it cannot overflow an int.
    SetFromOutside(Math::TruncateToInt(static_cast<double>(charge.value) + count));
    UpdateNotification();
}

void TimeChargeableValue::Consume(int count) {
    // The interval of a full counter runs on unused, so spending from it starts a new one;
    // otherwise the unit could return early. Below the maximum the running interval is kept.
    if (charge.value >= max) StartInterval(GameDateTime::UtcNow());
    const int left = charge.value - count;
    if (left < 0) VDebug::LogError(Format("Negative value for {0}: {1}", id, left));
    SetFromOutside(std::max(left, 0));
    UpdateNotification();
}

void TimeChargeableValue::Fill() {
    SetFromOutside(max);
}

void TimeChargeableValue::SetFromOutside(int newValue) {
    charge.value = newValue;
    Save();
    if (callbackWorksExternally && onValueChanged) onValueChanged(charge.value);
}

// Watches the clock rather than counting frames, since no frames pass while the game is in the background.
Routine TimeChargeableValue::Recharge() {
    while (true) {
        CatchUp();
        co_await NextFrame();
    }
}

void TimeChargeableValue::CatchUp() {
    const DateTime now = GameDateTime::UtcNow();
    // Comes before the due check, because it also moves the next fill time.
    if (GameDateTime::PutRight(charge.lastFillTime, now)) Log::Guard([&] { CatchUpWithClock(now); });
    if (nextFillTime <= now) Log::Guard([&] { Refill(now); });
}

void TimeChargeableValue::Refill(DateTime now) {
    // A full counter keeps restarting its interval.
    if (charge.value >= max) {
        StartInterval(now);
        return Save();
    }
    const float elapsed = std::max(static_cast<float>((now - charge.lastFillTime).TotalSeconds()), 0.0f);
    const auto interval = static_cast<float>(refillSeconds);
    const int64_t refilled = int64_t{charge.value} + Math::TruncateToInt(elapsed / interval);
    // Carries the remainder over: 750 seconds at an interval of 300 give 2 units and an interval
    // that began 150 seconds ago. It precedes the change of value, so a date that throws grants
    // nothing.
    StartInterval(now.AddSeconds(-std::fmod(elapsed, interval)));
    charge.value = static_cast<int>(std::min<int64_t>(refilled, max));
    Save();
    if (onValueChanged) onValueChanged(charge.value);
    UpdateNotification();
}

// A clock that has been set back would otherwise hold the counter until it had passed the saved time again. Counting
// that time as now keeps the pace, and gains nothing.
void TimeChargeableValue::CatchUpWithClock(DateTime now) {
    StartInterval(now);
    Save();
    UpdateNotification();
}

void TimeChargeableValue::StartInterval(DateTime start) {
    // Computed first, so that if the sum throws, both dates stay as they were.
    nextFillTime = start.AddSeconds(refillSeconds);
    charge.lastFillTime = start;
}

void TimeChargeableValue::UpdateNotification() const {
    if (!notificationData || !NotificationManager::Exists()) return;
    const auto& [title, message, feel] = *notificationData;
    // A damaged date can put the reminder beyond the calendar.
    Log::Guard([&] {
        if (const std::optional<TimeSpan> delay = GetReminderDelay())
            NotificationManager::Schedule(id, GameDateTime::Now() + *delay, title, message, feel);
        else
            NotificationManager::Cancel(id);
    });
}

void TimeChargeableValue::Load() {
    const std::string name = SaveFileName();
    charge = {};
    if (!SaveFile(name, SAVE_FILE_VERSION).Load(charge, DescribeCharge)) {
        // With nothing loaded the counter starts full, and that state is saved at once.
        charge = {max, GameDateTime::UtcNow()};
        UpdateNotification();
        return Save();
    }
    // Only the lower bound is enforced, since Add may have left more than the maximum.
    charge.value = std::max(charge.value, 0);
    GameDateTime::PutRight(charge.lastFillTime, GameDateTime::UtcNow());
}

void TimeChargeableValue::Save() const {
    const std::string name = SaveFileName();
    SaveFile(name, SAVE_FILE_VERSION).Save(charge, DescribeCharge);
}
