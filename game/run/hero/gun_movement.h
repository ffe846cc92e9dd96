// Sways a gun's mount in step with the distance that the hero walks, and keeps it at its height above a part of him.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class GunMovement final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void OnGameInit();

    Ref<SceneObject> target;
    Vec3 startLocalPos{0};
    Vec3 playerSavedPos{0};
    float movementDelta = 0; // units walked in this run
    float yOffset = 0;       // above the target
};
