#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/run/camera/overlay_camera_manager.h"

// Keeps the overlay cameras stacked on the camera of its object.
class BaseCamera final : public Component {
public:
    void Start() override { camera = Object().Get<Camera>(); }

    void Update() override {
        const auto& overlays = OverlayCameraManager::Instance().GetOverlayCameras();
        if (camera->stack.size() != overlays.size()) camera->stack = overlays;
    }

private:
    Ref<Camera> camera;
};

REGISTER_COMPONENT(BaseCamera);
