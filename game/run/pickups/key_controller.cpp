#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "framework/core/pools/reusable_object.h"

// A key that floats and rocks where it is put.
class KeyController final : public ReusableObject {
public:
    void OnCreate() override {
        model = Object().Child("Model");
        initialModelPosition = model->LocalPosition();
    }

    void OnStart() override {
        model->SetLocalPosition(initialModelPosition);
        model->SetLocalEulerAngles({0, 0, -ANGLE_CHANGE / 2});
        Swing(Tween::MoveLocal(*model, Axis::Y, initialModelPosition.y + Y_MOVEMENT / 2, MOVE_DURATION));
        Swing(Tween::RotateLocal(*model, {0, 0, ANGLE_CHANGE / 2}, ROTATE_DURATION));
    }

    void OnRecycle() override { Tween::KillAll(*model); }

private:
    static constexpr float Y_MOVEMENT = 0.5f;
    static constexpr float MOVE_DURATION = 2; // seconds
    static constexpr float ANGLE_CHANGE = 30;
    static constexpr float ROTATE_DURATION = 1.1560694f; // out of step with the rise, so that the motion never repeats

    static void Swing(const Tween& tween) { tween.Ease(Ease::IN_OUT_SINE).Yoyo().Forever(); }

    Ref<SceneObject> model;
    Vec3 initialModelPosition{0};
};

REGISTER_COMPONENT(KeyController);
