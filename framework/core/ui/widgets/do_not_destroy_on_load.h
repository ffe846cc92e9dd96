// Moves its object to the top of the scene, where it survives the change of scene.
#pragma once

#include "engine/scene/component.h"

#include <string>

class DoNotDestroyOnLoad final : public Component {
public:
    // "/Parent/Child".
    static std::string GetPath(const SceneObject& object);

private:
    void Start() override;
};
