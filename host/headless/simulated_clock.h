#pragma once

#include "engine/platform/host.h"

// Time that passes only when it is told to.
class SimulatedClock final : public Clock {
public:
    SimulatedClock(DateTime start, TimeSpan zone) : start(start), zone(zone) {}

    double Monotonic() const override { return elapsed; }
    DateTime UtcNow() const override { return start.AddSeconds(elapsed); }
    TimeSpan ZoneOffset(DateTime) const override { return zone; }

    void Advance(double seconds) { elapsed += seconds; }
    // As when the player sets the device's clock: no time passes.
    void MoveWallClock(double seconds) { start = start.AddSeconds(seconds); }
    // As when the player travels.
    void SetZone(TimeSpan offset) { zone = offset; }

private:
    DateTime start;
    TimeSpan zone;
    double elapsed = 0;
};
