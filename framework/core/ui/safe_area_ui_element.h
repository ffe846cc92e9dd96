// Moves a rectangle that is anchored to an edge of the screen clear of notches and system bars. The UI manager adjusts
// those on its canvas, once; any other must be adjusted by its owner.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class SafeAreaUiElement final : public Component {
public:
    // A stretched rectangle has its edge moved, any other its position. Every call moves it again.
    void Adjust();

    // In screen pixels.
    static Rect GetSafeArea();
    // Canvas units to a pixel.
    static float GetCanvasScale();
    // Canvas units by which an element may reach back under a notch.
    static float GetNotchedMarginOffset();
};
