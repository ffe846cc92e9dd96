// The arrow at the edge of the screen that points to a chest out of view. It leaves when its chest does.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/pools/reusable_object.h"

class Indicator final : public ReusableObject {
public:
    void Init(SceneObject& chest, SceneObject& hero);

    void Describe(Fields& fields) override;
    void OnRecycle() override { player = nullptr; }
    void Update() override;

private:
    // Moves that share of the way to where it belongs.
    void SetPosition(float lerpStep);
    void SetRotation();
    // The nearest point of the canvas at which it may stand.
    Vec2 SetPositionLimitations(Vec2 position) const;

    Ref<SceneObject> visiblePart;
    Ref<SceneObject> icon; // stays upright
    float topMargin = 0;   // canvas units that it keeps clear of the top edge
    ObjectUse target;
    Ref<SceneObject> player; // empty while it is not bound
};
