// What a component implements to hear the pointer. An event goes to the object that was hit or, failing that, to its
// nearest ancestor with an enabled handler of that kind; every such handler on that object hears it.
#pragma once

#include "engine/core/math.h"

// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;             // since the last frame
    bool cancelled = false; // the press was taken away, by the system or by a drag, rather than lifted
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Follows OnPointerUp, when the pointer is lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

// A drag begins once a pressed pointer has moved past the threshold. It cancels the press of any other object.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    // Positive is away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};
