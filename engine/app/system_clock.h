#pragma once

// The device's wall clock and time zone.

#include "engine/core/date_time.h"

namespace SystemClock {

DateTime UtcNow();
// Local time.
DateTime Now();

// A date of unspecified kind is taken to be of the other kind. Results are clamped to the calendar.
DateTime ToLocal(DateTime date);
DateTime ToUtc(DateTime date);

// The stored form of a date: its kind in the top two bits, and its ticks, those of a local date as UTC.
int64_t ToBinary(DateTime date);
// Nothing for a value outside the calendar.
std::optional<DateTime> FromBinary(int64_t binary);

} // namespace SystemClock
