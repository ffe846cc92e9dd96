// The full-screen tap-to-start overlay of the start menu. Its text pulses until a run starts; a tap starts one. Hiding
// it afterwards is the host's task.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

class StartOverlay final : public Component {
public:
    static constexpr float TEXT_SCALE_CHANGE_X = 0.08f;
    static constexpr float TEXT_SCALE_CHANGE_Y = 0.064f;
    static constexpr float TEXT_ANIMATION_STEP = 0.2f;      // seconds of one squeeze
    static constexpr float TEXT_ANIMATION_INTERVAL = 0.75f; // seconds of rest at the start of each cycle

    void Describe(Fields& fields) override;
    void OnClick();

private:
    void Start() override;
    void RestartPulse();
    void StopPulse();

    Ref<SceneObject> text;
    Vec3 initialTextScale{1};
    Tween textSequence;
};
