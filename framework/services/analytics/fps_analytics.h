// Reports the frame rate every three minutes, beginning ten seconds after each start of the game scene.
#pragma once

#include "engine/scene/component.h"

class FpsAnalytics final : public Component {
private:
    void Start() override;
    Routine Measure();

    float frameTime = 0; // smoothed seconds; 0 until the first sample
};
