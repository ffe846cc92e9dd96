// Moves "Viewport/Content" behind "Viewport" by drag and mouse wheel, in real time. It glides on after a flick, gives
// way past its ends and springs back. Content that fits rests at the top left.
#pragma once

#include "engine/ui/input/control.h"
#include "engine/ui/input/pointer_handlers.h"

class Scrollbar;

class ScrollView final : public Control, public PressHandler, public DragHandler, public WheelHandler {
public:
    void Describe(Fields& fields) override;

    RectTransform& GetViewport() const { return *viewport; }
    RectTransform& GetContent() const { return *content; }

    // 1 at the top and 0 at the bottom.
    float GetVerticalPosition() const;
    // Lays the content out first, so it may follow a change of the content at once. It stops the motion.
    void SetVerticalPosition(float position);
    // Canvas units by which the content has moved left and up from its start.
    Vec2 GetTravel() const;
    void StopMotion();

    // The ways in which the player can move it.
    bool horizontal = false;
    bool vertical = true;

private:
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent&) override { StopMotion(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(float notches) override;

    // The furthest travel.
    Vec2 GetRange() const;
    // 1 for each axis that the player can move, else 0.
    Vec2 GetFreedom() const { return {horizontal, vertical}; }
    void SetTravel(Vec2 travel);
    void TrackVelocity(float seconds);
    void Coast(float seconds);

    Ref<RectTransform> viewport;
    Ref<RectTransform> content;
    Ref<Scrollbar> scrollbar;

    bool dragging = false;
    Vec2 grabPoint;   // in the viewport's space
    Vec2 grabTravel;  // when the drag began
    Vec2 lastTravel;  // in the previous frame of the drag
    Vec2 velocity;    // travel a second
    Vec2 wheelTravel; // still to go
};
