// The base of the developer's overlays of rows. One costs nothing until its first row: only then does it show its
// container, whose first child is the pattern for the rows, and switch its camera on.
#pragma once

#include "engine/scene/component.h"

class Camera;

class DebugPanel : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    // A new row at the end of the container.
    SceneObject& AddRow();

private:
    void OnCreate() override;

    Ref<SceneObject> container;
    Ref<SceneObject> rowTemplate;
    Ref<Camera> camera;
};
