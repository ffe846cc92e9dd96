// Shadows that are objects of their own. A model needs neither: its renderer draws one.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

// Keeps its first child on the ground below its parent, and shrinks it as the parent rises.
class Shadow final : public Component {
public:
    static constexpr float SHADOW_HEIGHT = 0.02f;
    static constexpr float MAX_SHADOW_DISTANCE = 20; // the height at which nothing is left of it

    void Start() override;
    void LateUpdate() override;

private:
    Ref<SceneObject> shadow;
    Quat initialRotation = Math::NO_ROTATION;
};

// Marks the shadow of something that never leaves the ground.
class SimpleShadow final : public Component {};
