// Turns the frame's touches and wheel into presses, clicks and drags on the interface. See pointer_handlers.h.
#pragma once

class SceneObject;

class UiInput final {
public:
    // The frame loop's call, once the input is read.
    static void Dispatch();

    // Screen pixels that a pressed pointer moves before it drags.
    static int GetDragThreshold();
    static void SetDragThreshold(int pixels);

    // The object that took the latest press, until a press elsewhere; or null.
    static SceneObject* GetSelected();
    static void Select(SceneObject* object);
};
