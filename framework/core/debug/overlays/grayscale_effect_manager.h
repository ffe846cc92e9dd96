// Lets a developer judge the world's contrast without its colours, on the key C.
#pragma once

#include "engine/scene/component.h"

class GrayscaleEffectManager final : public Component {
public:
    void Toggle();

private:
    void Start() override;

    bool grayscale = false;
};

// Greys the picture of the camera on its object while it is enabled.
class GrayscaleEffect final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};
