// A band of light that sweeps across the object's graphic, in real time.
#pragma once

#include "engine/scene/component.h"

#include <optional>

class Shine final : public Component {
public:
    void Describe(Fields& fields) override;

    // Sweeps once, from the start.
    void Play(float seconds);
    void Stop();
    // How far the sweep has come, from 0 to 1; none while there is no sweep.
    std::optional<float> GetProgress() const;

private:
    std::optional<double> startTime; // seconds of real time
    float duration = 0.6f;           // seconds
    float interval = 0;              // seconds from one sweep of its own accord to the next; 0 for none
};
