#pragma once

// Dates and durations as ticks of 100 ns, counted from 0001-01-01 in the Gregorian calendar. Arithmetic that would
// leave the years 1..9999 throws std::out_of_range.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TimeSpan {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    int64_t ticks = 0;

    // These round to the millisecond.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return double(ticks) / TICKS_PER_SECOND; }
    double TotalMinutes() const { return double(ticks) / TICKS_PER_MINUTE; }
    double TotalHours() const { return double(ticks) / TICKS_PER_HOUR; }
    double TotalDays() const { return double(ticks) / TICKS_PER_DAY; }

    // The components, as a clock would show them.
    int Days() const { return int(ticks / TICKS_PER_DAY); }
    int Hours() const { return int(ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return int(ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return int(ticks / TICKS_PER_SECOND % 60); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;
};

// A reading of a clock. Comparison and subtraction look at the ticks alone, whatever the kinds.
class DateTime {
public:
    enum class Kind { UNSPECIFIED = 0, UTC = 1, LOCAL = 2 };

    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    DateTime() = default;
    explicit DateTime(int64_t ticks, Kind kind = Kind::UNSPECIFIED);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::UNSPECIFIED);

    // Nothing for ticks outside the calendar.
    static std::optional<DateTime> FromTicks(int64_t ticks, Kind kind = Kind::UNSPECIFIED);
    // Reads "2027-01-04", "2027-01-04T09:00:00" (or with a space; a final 'Z' makes it UTC) and "01/04/2027 09:00:00".
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t Ticks() const { return ticks; }
    Kind GetKind() const { return kind; }
    DateTime WithKind(Kind newKind) const { return DateTime(ticks, newKind); }

    int Year() const;
    int Month() const;
    int Day() const;
    // 0 is Sunday.
    int DayOfWeek() const { return int((ticks / TimeSpan::TICKS_PER_DAY + 1) % 7); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TICKS_PER_DAY}; }
    // The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    // "2027-01-04T09:00:00", with a final 'Z' for UTC.
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan{ticks} + span).ticks, kind); }
    DateTime operator-(TimeSpan span) const { return DateTime((TimeSpan{ticks} - span).ticks, kind); }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    int64_t ticks = 0;
    Kind kind = Kind::UNSPECIFIED;
};
