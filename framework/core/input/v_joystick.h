// Turns one finger, wherever it lands, or a pad's stick into the vector that steers the hero. It is worked out once a
// frame, on Events::Core::PreUpdate. It draws nothing: the HUD does, from the two positions, which are screen pixels
// from the bottom left.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/core/settings/joystick_config.h"

#include <optional>

class VJoystick final : public Component, public Singleton<VJoystick> {
public:
    using Config = JoystickConfig;

    static bool Enabled() { return Instance().config.enabled; }
    static bool Visible() { return Enabled() && Instance().config.show && !Instance().hidden; }
    static bool AlwaysVisible() { return Visible() && AlwaysShow(); }
    static bool AlwaysShow() { return Instance().config.alwaysShow; }
    static float Alpha() { return Instance().config.alpha; }
    // In canvas units.
    static float Radius() { return Instance().config.radius; }

    static bool Down() { return Instance().mouseDown; }
    // Only in the frame in which the finger lands.
    static bool Pressed() { return Instance().mousePressed; }
    // Beyond the dead zone.
    static bool Dragging() { return Instance().mouseDrag; }
    // The steering vector: zero in the dead zone, and 1 long at the radius.
    static Vec2 Get() { return Instance().pointerMovement; }
    // Its direction; from a pad, the stick as it is.
    static Vec2 Normalized() { return Instance().pointerMovementNormalized; }
    static Vec2 StartPosition() { return Instance().pointerStartPosition; }
    static Vec2 EndPosition() { return Instance().pointerEndPosition; }

    // Whether it is drawn. Hidden, it steers all the same.
    static void Show() { Instance().hidden = false; }
    static void Hide() { Instance().hidden = true; }

    bool IsDown() const { return mouseDown; }
    bool IsPressed() const { return mousePressed; }

private:
    void Start() override;
    void OnPreUpdate();
    // False when the sticks leave this frame to the fingers.
    bool FollowPad(float radius);
    void FollowFinger(float radius);
    void DragTo(Vec2 finger, float radius);
    void StopSteering();
    void MoveToRest();

    Config config;
    std::optional<int> pointerId; // of the touch that steers
    bool mouseDown = false;
    bool mouseDrag = false;
    bool mousePressed = false;
    Vec2 pointerStartPosition;
    Vec2 pointerEndPosition;
    Vec2 pointerMovement;
    Vec2 pointerMovementNormalized;
    Vec2 previousGamepadStickValue;
    bool hidden = false;
};
