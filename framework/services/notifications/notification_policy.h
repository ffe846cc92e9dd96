// When the standard notifications fire. A notification day begins at 23:00 with a night, in which nothing fires. A
// table of timing rules is tried in order of worth, and each rule's moment is kept if it fits the limits and leaves the
// others room. All times are local.
#pragma once

#include "engine/core/date_time.h"

#include <array>
#include <span>
#include <vector>

// A moment, and the id of what asked for it.
struct NotificationContext {
    std::string id;
    DateTime dateTime;
};

class NotificationPolicy final {
public:
    // The most notifications in a notification day, and in a block of seven.
    struct Limit {
        int day;
        int week;
    };

    // For ever more play time.
    static constexpr std::array<Limit, 8> LIMIT_TABLE{
        {{1, 5}, {2, 8}, {3, 12}, {4, 16}, {5, 16}, {5, 18}, {6, 20}, {6, 24}}};

    static DateTime GetNotifDayStart(DateTime time);
    // Moves a time in the night to the hour after it.
    static DateTime DelayOnNightTime(DateTime time);

    // `dateTimes` are those of the notifications that exist already.
    NotificationPolicy(DateTime now, Limit limit, std::vector<DateTime> dateTimes)
        : now(now), limit(limit), dateTimes(std::move(dateTimes)) {}

    // The accepted moments, in the order of their rules. Some rules learn the player's hours from the session starts.
    std::vector<NotificationContext> Plan(std::span<const DateTime> sessionStarts);

    bool AreLimitsViolated(DateTime time) const;
    bool ArePoliciesViolated(DateTime time) const;

private:
    int CountBetween(DateTime start, DateTime end) const;

    DateTime now;
    Limit limit;
    std::vector<DateTime> dateTimes;
};
