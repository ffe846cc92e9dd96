#include "engine/app/system_clock.h"

#include <algorithm>
#include <utility>

#include "engine/app/engine.h"
#include "engine/core/app_static.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/host.h"

namespace SystemClock {
namespace {

constexpr int KIND_SHIFT = 62;
constexpr uint64_t TICKS_MASK = (uint64_t(1) << KIND_SHIFT) - 1;

int64_t OffsetAt(DateTime utc) {
    return Engine::GetHost().GetClock().ZoneOffset(utc).ticks;
}

DateTime Clamped(int64_t ticks, DateTime::Kind kind) {
    return DateTime(std::clamp<int64_t>(ticks, 0, DateTime::MAX_TICKS), kind);
}

// The clock is read between these, far enough from the ends of the calendar for every date that the game reckons from
// now (a season's end, a streak of days, a skipped clock) and below what damaged files are clamped to.
DateTime Earliest() {
    return DateTime(DateTime::UNIX_EPOCH_TICKS, DateTime::Kind::UTC);
}
DateTime Latest() {
    return DateTime(7000, 1, 1, 0, 0, 0, DateTime::Kind::UTC);
}

AppStatic<bool> outOfRangeTold;

} // namespace

// A clock outside the dates that the game keeps reads as the nearer end of them, and is told of once.
DateTime UtcNow() {
    const DateTime reading = Engine::GetHost().GetClock().UtcNow();
    const DateTime taken = std::clamp(reading, Earliest(), Latest());
    if (taken != reading && !std::exchange(*outOfRangeTold, true))
        Log::Warning(Format("The clock reads {0}, outside the dates that the game keeps; it is taken as {1}",
                            reading.ToString(), taken.ToString()));
    return taken;
}

DateTime Now() {
    return ToLocal(UtcNow());
}

DateTime ToLocal(DateTime date) {
    return date.GetKind() == DateTime::Kind::LOCAL ? date
                                                   : Clamped(date.Ticks() + OffsetAt(date), DateTime::Kind::LOCAL);
}

DateTime ToUtc(DateTime date) {
    if (date.GetKind() == DateTime::Kind::UTC) return date;
    // The offset belongs to the moment in UTC, which a first guess finds even next to a change of the clocks.
    const DateTime guess = Clamped(date.Ticks() - OffsetAt(date), DateTime::Kind::UTC);
    return Clamped(date.Ticks() - OffsetAt(guess), DateTime::Kind::UTC);
}

int64_t ToBinary(DateTime date) {
    const DateTime stored = date.GetKind() == DateTime::Kind::LOCAL ? ToUtc(date) : date;
    return int64_t(uint64_t(date.GetKind()) << KIND_SHIFT | uint64_t(stored.Ticks()));
}

std::optional<DateTime> FromBinary(int64_t binary) {
    const uint64_t kind = uint64_t(binary) >> KIND_SHIFT;
    const auto date = DateTime::FromTicks(int64_t(uint64_t(binary) & TICKS_MASK),
                                          kind == 0 ? DateTime::Kind::UNSPECIFIED : DateTime::Kind::UTC);
    return date && kind >= uint64_t(DateTime::Kind::LOCAL) ? ToLocal(*date) : date;
}

} // namespace SystemClock
