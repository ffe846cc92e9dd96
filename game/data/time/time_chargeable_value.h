// A counter that regains one unit for each interval of real time, up to a maximum, also while the game is closed:
// energy, and the limited free and ad-rewarded attempts. It keeps itself in a save file of its own, and starts full.
//
// Its owner makes it in its loading step and holds it by pointer.
#pragma once

#include "engine/core/date_time.h"
#include "engine/routines/routine.h"
#include "framework/services/notifications/notification_feel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class TimeChargeableValue final {
public:
    // The reminder that the counter is full again.
    struct NotificationData {
        std::string title;
        std::string message;
        NotificationFeel feel = NotificationFeel::NONE;
    };

    // `onValueChanged` hears every refill, and with `callbackWorksExternally` also Add, Consume and Fill. The units
    // that were missed while the game was closed are added at once, so it can be called before the constructor has
    // returned. Throws unless `refillSeconds` is positive.
    TimeChargeableValue(std::string id, int max, int refillSeconds, std::function<void(int)> onValueChanged,
                        std::optional<NotificationData> notificationData, bool callbackWorksExternally);
    ~TimeChargeableValue();
    // A limited number of attempts at something: no reminder, and `onValueChanged` hears every change.
    static std::unique_ptr<TimeChargeableValue> Attempts(std::string id, int max, int refillSeconds,
                                                         std::function<void(int)> onValueChanged);
    TimeChargeableValue(const TimeChargeableValue&) = delete;
    TimeChargeableValue& operator=(const TimeChargeableValue&) = delete;

    int Get() const { return charge.value; }
    int GetMax() const { return max; }
    // When the next unit is due, in UTC.
    DateTime GetNextFillTime() const { return nextFillTime; }
    // How long until the reminder is due. Nothing without one, or when the counter is full within a minute.
    std::optional<TimeSpan> GetReminderDelay() const;

    // Neither clamps nor saves.
    void SetMax(int newMax) { max = newMax; }
    // May go above the maximum.
    void Add(int count);
    // Logs an error, and stops at 0, when there is not that much.
    void Consume(int count);
    void Fill();
    // What each frame does: brings the counter up to the clock, which may have moved since the last one.
    void CatchUp();

    std::string SaveFileName() const { return "time-chargeable-value-" + id + ".bin"; }

private:
    Routine Recharge();
    void Refill(DateTime now);
    void CatchUpWithClock(DateTime now);
    void StartInterval(DateTime start);
    void SetFromOutside(int newValue);
    void UpdateNotification() const;
    void Load();
    void Save() const;

    std::string id;
    // What the file keeps.
    struct Charge {
        int value = 0;
        DateTime lastFillTime; // the start of the running interval
    };
    Charge charge;
    int max;
    int refillSeconds;
    std::function<void(int)> onValueChanged;
    DateTime nextFillTime;
    bool callbackWorksExternally;
    std::optional<NotificationData> notificationData;
    RoutineHandle recharging;
};
