// At every start of the game scene, turns lights that are forced to per-vertex lighting back to automatic.
#pragma once

#include "engine/scene/component.h"

class LightManager final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnInit() const;

    bool lightsInitialized = false; // scene data; true leaves the lights as they are
};
