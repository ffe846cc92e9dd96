// Owns the run's camera: follows the hero within the arena's camera range, and hides the world behind the menus.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

class Camera;

class CameraController final : public Component, public Singleton<CameraController> {
public:
    Camera& GetCamera() const { return *camera; }
    // Takes the anchor's pose, and follows it from there.
    void SetCameraTarget(SceneObject& anchor);
    // Eases the view up, in real time, so that the hero stands in the lowest quarter of the screen: under a choice
    // that covers the middle, he and his crowd stay in sight.
    void LowerHero(bool lowered);

    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;

private:
    void OnGameInit();
    void ShowWorld(bool shown);

    Ref<Camera> camera;
    Ref<SceneObject> cameraPosition; // the anchor
    Vec3 startPosition{0};
    float initialFarClipPlane = 0;
    float lowering = 0; // 0 to 1
    bool lowered = false;
};
