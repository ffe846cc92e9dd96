// The device's vibration motor.
#pragma once

#include <span>

class Haptics {
public:
    struct Step {
        int milliseconds = 0;
        int amplitude = 0; // 0 (still) .. 255

        bool operator==(const Step&) const = default;
    };

    virtual ~Haptics() = default;

    // The version of the system that drives it.
    virtual int ApiLevel() const = 0;
    virtual bool HasAmplitudeControl() const = 0;
    // Plays the steps once, in place of any vibration still going on.
    virtual void Vibrate(std::span<const Step> steps) = 0;
};
