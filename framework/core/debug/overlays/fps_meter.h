// Writes the mean frame rate of each half second, up to 120, into its object's text.
#pragma once

#include "engine/scene/component.h"

class FpsMeter final : public Component {
private:
    void Update() override;

    int frames = 0;
    float seconds = 0; // of real time
};
