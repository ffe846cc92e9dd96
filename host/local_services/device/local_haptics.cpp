/*
 * Stores a vibration pattern with its start time and works out the current amplitude from the
 * clock; a new pattern replaces the one before.
 */
#include "host/local_services/device/local_haptics.h"

#include "engine/platform/host.h"

void LocalHaptics::Vibrate(std::span<const Step> steps) {
    pattern.assign(steps.begin(), steps.end());
    startedAt = clock.Monotonic();
}

int LocalHaptics::Amplitude() const {
    // With steps of 100 and 50 ms, 120 ms after the start leaves 20, then -30, so the second
    // step's amplitude is returned.
    double milliseconds = (clock.Monotonic() - startedAt) * 1000;
    for (const Step& step : pattern) {
        milliseconds -= step.milliseconds;
        if (milliseconds < 0) return step.amplitude;
    }
    return 0;
}
