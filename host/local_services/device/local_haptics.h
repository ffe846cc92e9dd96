// Stands in for a phone's vibration motor. It only keeps time; the desktop passes its amplitude on to the pads.
#pragma once

#include "engine/platform/haptics.h"

#include <vector>

class Clock;

class LocalHaptics final : public Haptics {
public:
    explicit LocalHaptics(const Clock& clock) : clock(clock) {}

    int ApiLevel() const override { return apiLevel; }
    bool HasAmplitudeControl() const override { return amplitudeControl; }
    void Vibrate(std::span<const Step> steps) override;

    // How hard the motor runs at this moment: 0..255.
    int Amplitude() const;

    // The device that it plays.
    int apiLevel = 33;
    bool amplitudeControl = true;

private:
    const Clock& clock;
    std::vector<Step> pattern;
    double startedAt = 0; // seconds on the monotonic clock
};
