// The arrow on the ground by which a boss shows where it is about to charge. It grows out of the boss and keeps
// pointing at the hero.
#pragma once

#include "engine/scene/component.h"

class MovementLine final : public Component {
public:
    void Init(SceneObject& boss, float lifeTime, float distance);

    void Describe(Fields& fields) override;
    void Update() override;

private:
    void SetAim(float lenght);

    Ref<SceneObject> line;
    Ref<SceneObject> rectangle; // the arrow's head
    Ref<SceneObject> parent;
};
