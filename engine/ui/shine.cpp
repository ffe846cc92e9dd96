/*
 * Works out from the unscaled clock how far a sweep has come, whether played once or repeated at
 * an interval.
 */
#include "engine/ui/shine.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"

#include <cmath>

REGISTER_COMPONENT(Shine);

void Shine::Describe(Fields& fields) {
    fields("shineDuration", duration);
    fields("shineInterval", interval);
}

void Shine::Play(float seconds) {
    startTime = Time::UnscaledNow();
    duration = seconds;
}

void Shine::Stop() {
    startTime.reset();
    // Without this the repeated sweeps would go on.
    interval = 0;
}

std::optional<float> Shine::GetProgress() const {
    if (!startTime && interval <= 0) return std::nullopt;
    double elapsed = Time::UnscaledNow() - startTime.value_or(0);
    // With an interval of 3 and a duration of 0.6, 6.3 seconds give 0.3 and a progress of 0.5,
    // while 7.3 give none.
    if (interval > 0) elapsed = std::fmod(elapsed, interval);
    return elapsed < duration ? std::optional(static_cast<float>(elapsed / duration)) : std::nullopt;
}
