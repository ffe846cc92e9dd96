// The computer's own clocks and time zone.
#pragma once

#include "engine/platform/host.h"

class DesktopClock final : public Clock {
public:
    double Monotonic() const override;
    DateTime UtcNow() const override;
    TimeSpan ZoneOffset(DateTime utc) const override;
};
