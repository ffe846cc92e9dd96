// The layer that lies over the arena while it is played. It draws the joystick, and others keep their things in its
// children: "Indicators", "Darkness" and "MessageBox".
#pragma once

#include "engine/core/math.h"
#include "framework/core/ui/ui_element.h"

class RectTransform;

class InGameMenu final : public UiElement {
public:
    static constexpr float JOYSTICK_FADE_DURATION = 0.1f; // real seconds

    static bool CanShowSkipButton();

    void Describe(Fields& fields) override;
    void OnShow() override;

private:
    void Update() override { UpdateJoystick(); }
    void UpdateJoystick();
    void UpdateJoystickSize();
    void FadeJoystick();
    // Both from the bottom left.
    Vec2 GetCanvasPosition(Vec2 screenPosition) const;

    Ref<CanvasGroup> joystick;
    Ref<RectTransform> joystickBackground;
    Ref<RectTransform> joystickHandle;
    Ref<CanvasGroup> skipButton;
    Ref<SceneObject> restartButton;
};
