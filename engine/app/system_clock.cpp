#include "engine/app/system_clock.h"

#include <algorithm>

#include "engine/app/engine.h"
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

} // namespace

DateTime UtcNow() {
    return Engine::GetHost().GetClock().UtcNow();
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
