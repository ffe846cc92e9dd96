/*
 * Converts between tick counts, calendar dates and text. Calendar work goes through std::chrono,
 * whose days count from 1970, so a day offset is added on the way to ticks and taken off on the
 * way back. Impossible dates travel as -1 ticks, which the constructors turn into an exception and
 * FromTicks into an empty result.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <fmt/core.h>

namespace {

// Days from 0001-01-01 to 1970-01-01: 719162.
constexpr int64_t EPOCH_DAY = DateTime::UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_DAY;

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("date or duration out of range");
}

std::chrono::year_month_day CivilDate(int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TICKS_PER_DAY - EPOCH_DAY));
}

// -1 for a date that does not exist.
int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Day 31 passes here whatever the month; date.ok() then rejects cases such as 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return -1;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return -1;
    const auto date = std::chrono::year(year) / month / day;
    if (!date.ok()) return -1;
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + EPOCH_DAY;
    return (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::TICKS_PER_SECOND;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr int64_t TICKS_PER_MILLISECOND = TICKS_PER_SECOND / 1000;
    const double milliseconds = std::round(seconds * 1000);
    // Written as a negation so that NaN, for which <= is false, throws as well.
    if (!(std::abs(milliseconds) <= double(INT64_MAX / TICKS_PER_MILLISECOND))) ThrowOutOfRange();
    return {int64_t(milliseconds) * TICKS_PER_MILLISECOND};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    // The parameter is a by-value copy, so it can take the result without touching the caller's
    // span.
    if (__builtin_add_overflow(ticks, other.ticks, &other.ticks)) ThrowOutOfRange();
    return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    if (__builtin_sub_overflow(ticks, other.ticks, &other.ticks)) ThrowOutOfRange();
    return other;
}

DateTime::DateTime(int64_t ticks, Kind kind) : ticks(ticks), kind(kind) {
    if (ticks < 0 || ticks > MAX_TICKS) ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second), kind) {}

std::optional<DateTime> DateTime::FromTicks(int64_t ticks, Kind kind) {
    return ticks >= 0 && ticks <= MAX_TICKS ? std::optional(DateTime(ticks, kind)) : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const Kind kind = text.ends_with('Z') ? Kind::UTC : Kind::UNSPECIFIED;
    // sscanf needs a terminated string, which a view does not promise.
    const std::string source(text.substr(0, text.size() - (kind == Kind::UTC)));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, dateLength = 0, timeLength = 0;
    if (std::sscanf(source.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &dateLength) != 3 &&
        std::sscanf(source.c_str(), "%2d/%2d/%4d%n", &month, &day, &year, &dateLength) != 3) {
        return std::nullopt;
    }
    // Without a time this matches nothing and leaves midnight. The length is stored only once the
    // whole time has matched, so "2027-01-04T09:00" keeps a timeLength of 0 and fails the test
    // below: 10 is not 16.
    std::sscanf(source.c_str() + dateLength, "%*1[T ]%2d:%2d:%2d%n", &hour, &minute, &second, &timeLength);
    if (size_t(dateLength + timeLength) != source.size()) return std::nullopt;
    return FromTicks(TicksOf(year, month, day, hour, minute, second), kind);
}

int DateTime::Year() const {
    return int(CivilDate(ticks).year());
}

int DateTime::Month() const {
    return int(unsigned(CivilDate(ticks).month()));
}

int DateTime::Day() const {
    return int(unsigned(CivilDate(ticks).day()));
}

// Fractions of a second are dropped, and LOCAL is written like UNSPECIFIED.
std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", Year(), Month(), Day(), Hour(), Minute(), Second(),
                       kind == Kind::UTC ? "Z" : "");
}
