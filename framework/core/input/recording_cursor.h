// A pointer drawn over everything, which shrinks while it is pressed, so that a screen recording shows the developer's
// hand. The key M or the configuration's `cursor` switch brings it out.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

class Camera;
class Canvas;

class RecordingCursor final : public Component {
public:
    // From the canvas's centre.
    static Vec2 ScreenToAnchoredPosition(Vec2 screenPosition, const Canvas& canvas);

    void Describe(Fields& fields) override;
    void ToggleShow();

private:
    void Start() override;
    void Update() override;
    void ShowPress(bool down);

    bool showing = false;
    bool mouseDown = false;
    Ref<Canvas> canvas;
    Ref<Camera> camera;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> cursorTransform;
    Tween scaleTween;
    Tween fadeTween;
};

// Marks the object that holds the recording aids.
class RecordingManager final : public Component {};
