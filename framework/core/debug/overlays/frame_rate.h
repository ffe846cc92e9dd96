// Writes a smoothed frame rate into its object's text: three times a second it moves halfway to that frame's rate.
#pragma once

#include "engine/scene/component.h"

class FrameRate final : public Component {
private:
    void Start() override;
    void Update() override;

    float timer = 0; // seconds of real time
    float frameRate = 0;
};
