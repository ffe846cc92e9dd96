// Keeps a text in the world readable: its front points away from the main camera.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class DebugBillboard final : public Component {
public:
    void SetUpVector(float x, float y, float z) { up = {x, y, z}; }

private:
    void Update() override;

    Vec3 up = Math::UP;
};
