// The base of the pools of short-lived debug shapes in the world. A shape lives for a duration in real seconds; with 0
// for the frame in which it was asked for, and with a negative one for ever.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

class DebugShapePool : public Component {
public:
    void Describe(Fields& fields) override;

    // Sets the parent of new shapes, unless one is set already. Without one they go under the pool itself.
    void Init(SceneObject& parent);

protected:
    // An active shape: an idle or expired one, else a new one.
    SceneObject& TakeShape(float duration);

private:
    struct Lease {
        bool IsExpired() const;

        Ref<SceneObject> shape;
        int startFrame;
        double startTime; // real time
        float duration;
    };

    void Update() override { RetireExpired(); }
    void RetireExpired();

    TemplateRef shapeTemplate = nullptr;
    Ref<SceneObject> debugParent;
    std::vector<Lease> live;
    std::vector<Ref<SceneObject>> idle;
    int retiredInFrame = -1;
};
