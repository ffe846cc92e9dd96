// Shows models in its object's Image. They stand on a stage, a template with a Camera, which lies outside the canvas
// and is only drawn while the image is showing.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Camera;

class FigurePreview final : public Component {
public:
    void Describe(Fields& fields) override;
    // Made at the first call.
    SceneObject& GetStage();

private:
    void LateUpdate() override;
    void OnDisable() override;
    void BuildStage();

    TemplateRef stageTemplate = nullptr;
    Ref<SceneObject> stage;
    Ref<Camera> camera;
};
