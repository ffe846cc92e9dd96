/*
 * Plans the moments of the standard notifications. Plan walks STANDARD_CONTEXTS row by row, asks a
 * rule for a moment through GetDateTime and tests that moment with AreLimitsViolated and
 * ArePoliciesViolated. An accepted moment joins dateTimes, in which those tests count, so what is
 * accepted early narrows the choice for later rows. The rules measure their days from Situation,
 * which rests on GetNotifDayStart. The hot spots draw a random second, so two plans from the same
 * input can differ.
 */
#include "framework/services/notifications/notification_policy.h"

#include "engine/core/format.h"
#include "framework/core/settings/app.h"
#include "framework/core/utils/v_random.h"

#include <cmath>
#include <variant>

namespace {

constexpr TimeSpan Minutes(int count) {
    return {count * TimeSpan::TICKS_PER_MINUTE};
}
constexpr TimeSpan Hours(int count) {
    return Minutes(60 * count);
}
constexpr TimeSpan Days(int count) {
    return Hours(24 * count);
}

constexpr int DAYS_PER_WEEK = 7;
// Negative, because a notification day starts before the date it belongs to: subtracting the
// offset moves 23:00 to 00:00 of the next date.
constexpr TimeSpan DAY_OFFSET = Hours(-1); // from midnight
constexpr TimeSpan NIGHT_DURATION = Hours(10);
constexpr TimeSpan NIGHT_DELAYED_DURATION = Hours(1);
constexpr TimeSpan NOTIF_MARGIN = Minutes(59); // between any two
constexpr TimeSpan START_MARGIN = Minutes(30); // from now
constexpr TimeSpan HOTSPOT_DURATION = Hours(2);
constexpr TimeSpan HOTSPOT_MARGIN = Hours(2); // from now
// Must divide 24. With 5 there would be 24 / 5 = 4 buckets, and the index 23 / 5 = 4 would fall
// outside the array.
constexpr int USER_HOTSPOT_BUCKET_SIZE = 3;   // hours
constexpr int USER_HOTSPOT_MIN_BUCKET_COUNT_POSSIBLE = 2;

// Numbered from Sunday = 0, since the values index WEEKDAY_NAMES and are compared with
// DayOfWeek().
enum Weekday { SUNDAY = 0, FRIDAY = 5, SATURDAY = 6 };
constexpr std::array WEEKDAY_NAMES{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// True between 23:00 and 09:00, both ends excluded: 09:00 sharp is day.
bool IsAtNight(DateTime time) {
    const DateTime start = NotificationPolicy::GetNotifDayStart(time);
    return start < time && time < start + NIGHT_DURATION;
}

DateTime RandomSecondWithin(DateTime start, TimeSpan duration) {
    return start.AddSeconds(VRandom::Index(static_cast<int>(duration.TotalSeconds())));
}

// Half of the duration lies before the middle: 21:00 gives a second between 20:00 and 22:00.
DateTime RandomSecondAround(DateTime middle) {
    return RandomSecondWithin(middle - TimeSpan{HOTSPOT_DURATION.ticks / 2}, HOTSPOT_DURATION);
}

// What the timing rules go by.
struct Situation {
    DateTime now;
    std::span<const DateTime> sessionStarts;

    DateTime TodayStart() const { return NotificationPolicy::GetNotifDayStart(now); }
    // This is 00:00 of the current date, but from 23:00 on that of the next one. At 23:30, day 0
    // in the rules below is therefore tomorrow.
    DateTime Midnight() const { return TodayStart() - DAY_OFFSET; }
};

// Nothing when a rule has no moment to offer.
using Moment = std::optional<DateTime>;

// That long from now.
struct Reminder {
    int day, hour;

    std::string GetContextId() const { return Format("Reminder_{0}d{1}h", day, hour); }

    // Makes no check of its own. At 20:00 the reminders of 6 and 4 hours fall on 02:00 and 00:00,
    // which Plan refuses as night, while that of 2 hours gives 22:00.
    Moment GetDateTime(const Situation& situation) const { return situation.now + Days(day) + Hours(hour); }
};

// Around that hour, that many days ahead.
struct DailyHotSpot {
    int day, hour;

    std::string GetContextId() const { return Format("DailyHotSpot_d{0}h{1}", day, hour); }

    Moment GetDateTime(const Situation& situation) const {
        const DateTime middle = situation.Midnight() + Days(day) + Hours(hour);
        // The margin is measured to the middle, and the draw can come an hour before it, so the
        // moment is at least an hour away. At 19:30 the spot at 21:00 is refused, because it lies
        // before 21:30.
        if (middle < situation.now + HOTSPOT_MARGIN) return std::nullopt;
        return RandomSecondAround(middle);
    }
};

// Around that hour on the next such weekday after today, and that many weeks on.
struct WeeklyHotSpot {
    int week;
    Weekday dayOfWeek;
    int hour;

    // Where these stores are used, the weekend comes two days earlier.
    int TargetDay() const {
        const App::Store store = App::GetTargetStore();
        const bool early = store == App::Store::CAFE_BAZAAR || store == App::Store::MYKET;
        // Adding the seven first keeps the remainder from going negative: Sunday gives (0 + 7 - 2)
        // % 7 = 5, Friday, and Saturday gives 4, Thursday.
        return early ? (dayOfWeek + DAYS_PER_WEEK - 2) % DAYS_PER_WEEK : dayOfWeek;
    }

    std::string GetContextId() const {
        return Format("WeeklyHotSpot_w{0}h{1}{2}", week, hour, WEEKDAY_NAMES[TargetDay()]);
    }

    Moment GetDateTime(const Situation& situation) const {
        // Today counts as passed. For Saturday (6) and week 0, a Wednesday (3) gives ahead = 3 and
        // so 3 days, and a Saturday gives 0 and so 7 days. For Sunday (0), a Wednesday gives -3 +
        // 7 = 4 days.
        const int ahead = TargetDay() - situation.Midnight().DayOfWeek();
        const int days = ahead + DAYS_PER_WEEK * (ahead > 0 ? week : week + 1);
        return RandomSecondAround(situation.Midnight() + Days(days) + Hours(hour));
    }
};

// In the hours in which the player most often starts to play, that many days ahead.
struct UserHotSpot {
    int day;

    std::string GetContextId() const { return Format("UserHotSpot_d{0}", day); }

    Moment GetDateTime(const Situation& situation) const {
        // Counts the starts in eight blocks of three hours, the first from 23:00. A start at 20:15
        // gives (20 + 1) % 24 / 3 = 7, the block from 20:00 to 23:00; the remainder brings 23
        // o'clock to block 0.
        std::array<int, 24 / USER_HOTSPOT_BUCKET_SIZE> buckets{};
        for (const DateTime start : situation.sessionStarts)
            ++buckets[(start.Hour() - DAY_OFFSET.Hours()) % 24 / USER_HOTSPOT_BUCKET_SIZE];
        const int fullest = std::ranges::max(buckets);
        // Also covers a player without session starts, whose fullest count is 0.
        if (fullest < USER_HOTSPOT_MIN_BUCKET_COUNT_POSSIBLE) return std::nullopt;

        std::vector<DateTime> starts;
        for (int i = 0; i < std::ssize(buckets); ++i)
            if (buckets[i] == fullest)
                starts.push_back(situation.TodayStart() + Days(day) + Hours(i * USER_HOTSPOT_BUCKET_SIZE));
        // The blocks were added in rising order, so the front is the earliest of those that tie.
        // When it is far enough ahead, whichever is drawn below is too.
        if (starts.front() < situation.now + HOTSPOT_MARGIN) return std::nullopt;
        return RandomSecondWithin(VRandom::Random(starts), Hours(USER_HOTSPOT_BUCKET_SIZE));
    }
};

using StandardContext = std::variant<Reminder, DailyHotSpot, WeeklyHotSpot, UserHotSpot>;

// Gives at most one notification: that of the first of its rules to be accepted.
using Mixed = std::vector<StandardContext>;

// A repeated row is not redundant. Once its first reminder is accepted, the same moment fails
// NOTIF_MARGIN the next time, and the row moves on to its next reminder.
const std::vector<Mixed> STANDARD_CONTEXTS{
    {DailyHotSpot{1, 21}},
    {WeeklyHotSpot{0, SATURDAY, 21}},
    {UserHotSpot{0}, Reminder{0, 6}, Reminder{0, 4}, Reminder{0, 2}},
    {DailyHotSpot{2, 21}},
    {WeeklyHotSpot{0, SUNDAY, 14}},
    {DailyHotSpot{0, 21}, Reminder{0, 6}, Reminder{0, 4}, Reminder{0, 2}},
    {UserHotSpot{1}, DailyHotSpot{1, 14}},
    {DailyHotSpot{0, 14}, Reminder{0, 6}, Reminder{0, 4}, Reminder{0, 2}, Reminder{0, 1}},
    {UserHotSpot{2}, DailyHotSpot{2, 14}},
    {WeeklyHotSpot{0, SUNDAY, 21}},
    {DailyHotSpot{3, 21}},
    {DailyHotSpot{5, 21}},
    {Reminder{0, 6}, Reminder{0, 4}, Reminder{0, 2}, Reminder{0, 1}},
    {WeeklyHotSpot{0, SATURDAY, 14}},
    {Reminder{0, 6}, Reminder{0, 4}, Reminder{0, 2}, Reminder{0, 1}},
    {UserHotSpot{3}, DailyHotSpot{3, 14}},
    {UserHotSpot{5}, DailyHotSpot{5, 14}},
    {Reminder{0, 6}},
    {Reminder{0, 4}},
    {Reminder{0, 2}},
    {Reminder{0, 1}},
    {Reminder{0, 8}},
    {Reminder{0, 10}},
    {Reminder{0, 12}},
    {Reminder{0, 3}},
    {Reminder{0, 5}},
    {WeeklyHotSpot{0, FRIDAY, 21}},
    {WeeklyHotSpot{1, SATURDAY, 21}},
    {WeeklyHotSpot{1, SUNDAY, 21}},
    {WeeklyHotSpot{1, SATURDAY, 14}},
    {WeeklyHotSpot{1, SUNDAY, 14}},
    {WeeklyHotSpot{2, SATURDAY, 21}},
    {WeeklyHotSpot{3, SATURDAY, 21}},
    {WeeklyHotSpot{4, SATURDAY, 21}},
    {WeeklyHotSpot{5, SATURDAY, 21}},
    {WeeklyHotSpot{6, SATURDAY, 21}},
    {WeeklyHotSpot{7, SATURDAY, 21}},
    {WeeklyHotSpot{8, SATURDAY, 21}},
    {WeeklyHotSpot{9, SATURDAY, 21}},
    {WeeklyHotSpot{10, SATURDAY, 21}},
    {WeeklyHotSpot{12, SATURDAY, 21}},
    {WeeklyHotSpot{14, SATURDAY, 21}},
    {WeeklyHotSpot{16, SATURDAY, 21}},
    {WeeklyHotSpot{18, SATURDAY, 21}},
    {WeeklyHotSpot{20, SATURDAY, 21}},
    {WeeklyHotSpot{22, SATURDAY, 21}},
    {WeeklyHotSpot{24, SATURDAY, 21}},
};

} // namespace

DateTime NotificationPolicy::GetNotifDayStart(DateTime time) {
    // The shift puts 23:00 on the next date, Date() cuts off the hours, and the shift back lands
    // on 23:00. So 22:59 on the 5th gives 23:00 on the 4th, and 23:00 on the 5th gives itself.
    return (time - DAY_OFFSET).Date().WithKind(DateTime::Kind::UNSPECIFIED) + DAY_OFFSET;
}

DateTime NotificationPolicy::DelayOnNightTime(DateTime time) {
    // The random second spreads delayed notifications over the hour from 09:00 instead of putting
    // them all on one moment.
    return IsAtNight(time) ? RandomSecondWithin(GetNotifDayStart(time) + NIGHT_DURATION, NIGHT_DELAYED_DURATION) : time;
}

std::vector<NotificationContext> NotificationPolicy::Plan(std::span<const DateTime> sessionStarts) {
    const Situation situation{now, sessionStarts};
    std::vector<NotificationContext> accepted;
    const auto accept = [&](const auto& rule) {
        const Moment moment = rule.GetDateTime(situation);
        if (!moment || AreLimitsViolated(*moment) || ArePoliciesViolated(*moment)) return false;
        accepted.push_back({rule.GetContextId(), *moment});
        // The tests of later rules must see this moment. It also means that a second Plan on the
        // same object counts the moments of the first.
        dateTimes.push_back(*moment);
        return true;
    };
    for (const Mixed& row : STANDARD_CONTEXTS) {
        for (const StandardContext& rule : row)
            if (std::visit(accept, rule)) break;
    }
    return accepted;
}

bool NotificationPolicy::AreLimitsViolated(DateTime time) const {
    const DateTime todayStart = GetNotifDayStart(now);
    const DateTime todayEnd = todayStart + Days(1);
    int allowed = limit.day;
    if (todayStart < time && time < todayEnd) {
        // Today has its share for the hours that are left; halves round to the even number.
        const auto hoursLeft = static_cast<float>((todayEnd - now).TotalHours());
        const auto wakingHours = static_cast<float>((Days(1) - NIGHT_DURATION).TotalHours());
        // At 16:00, 7 of the 14 waking hours are left. A daily limit of 4 then allows 2, a limit
        // of 5 gives 2.5 and also allows 2, and a limit of 1 gives 0.5 and allows none.
        allowed = static_cast<int>(std::nearbyint(static_cast<float>(limit.day) * (hoursLeft / wakingHours)));
    }
    const DateTime dayStart = GetNotifDayStart(time);
    if (CountBetween(dayStart, dayStart + Days(1)) >= allowed) return true;

    // Blocks run from today's start, not by calendar week: a moment 8.5 days on gives floor(8.5 /
    // 7) = 1 and is counted with days 7 to 14. Unlike a plain cast, floor puts moments before
    // today into block -1.
    const auto week = static_cast<int>(std::floor(static_cast<float>((time - todayStart).TotalDays()) / DAYS_PER_WEEK));
    const DateTime weekStart = todayStart + Days(week * DAYS_PER_WEEK);
    return CountBetween(weekStart, weekStart + Days(DAYS_PER_WEEK)) >= limit.week;
}

bool NotificationPolicy::ArePoliciesViolated(DateTime time) const {
    // Exact distances pass: 59 minutes from another notification, since CountBetween excludes both
    // ends, and 30 minutes from now.
    return CountBetween(time - NOTIF_MARGIN, time + NOTIF_MARGIN) > 0 || IsAtNight(time) || now + START_MARGIN > time;
}

int NotificationPolicy::CountBetween(DateTime start, DateTime end) const {
    return static_cast<int>(
        std::ranges::count_if(dateTimes, [&](DateTime time) { return start < time && time < end; }));
}
