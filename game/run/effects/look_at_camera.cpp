#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "game/run/camera/camera_controller.h"

// Points its object at the run's camera.
class Billboard final : public Component {
public:
    void Update() override { Object().LookAt(CameraController::Instance().Object().Position()); }
};

// Gives its object the run camera's pitch and yaw, but for those that are fixed at 0.
class LookAtCamera final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("fixXAngle", fixXAngle);
        fields("fixYAngle", fixYAngle);
    }

    void Update() override {
        if (!CameraController::Exists()) return;
        const Vec3 camera = CameraController::Instance().Object().EulerAngles();
        Object().SetEulerAngles({fixXAngle ? 0 : camera.x, fixYAngle ? 0 : camera.y, Object().EulerAngles().z});
    }

private:
    bool fixXAngle = false;
    bool fixYAngle = true;
};

REGISTER_COMPONENT(Billboard);
REGISTER_COMPONENT(LookAtCamera);
