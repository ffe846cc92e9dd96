/*
 * Reads the system's steady clock, wall clock and time zone, and converts them to the engine's
 * time types.
 */
#include "host/desktop/desktop_clock.h"

#include <chrono>
#include <ctime>

double DesktopClock::Monotonic() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime DesktopClock::UtcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::UNIX_EPOCH_TICKS + sinceEpoch.count(), DateTime::Kind::UTC);
}

TimeSpan DesktopClock::ZoneOffset(DateTime utc) const {
    // The C library counts whole seconds from 1970, so the engine's epoch is taken off first.
    const std::time_t seconds = (utc.Ticks() - DateTime::UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    // The offset is the one in force at that moment, summer time included: one hour east gives
    // 3600 seconds.
    return {local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND};
}
