// Scrolls the picture of the Image beside it without end, in real time. It rests while it cannot be seen.
#pragma once

#include "engine/scene/component.h"

class MovingStatic final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    float speed = 1; // laps in five seconds
};
