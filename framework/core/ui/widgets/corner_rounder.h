// The base of components that fit the corners of sliced images to a rectangle's size. They do so at the start, and
// again a frame later, when the layout has settled. The images show an icon whose corners have a radius of SOURCE_PPU.
#pragma once

#include "engine/scene/component.h"

class RectTransform;

class CornerRounder : public Component {
public:
    // The smaller side, but never 0.
    static float GetMinDimensions(const RectTransform& rect);

    virtual void UpdateSprite() = 0;
    // Only while enabled.
    void ForceUpdate();

private:
    void Start() final { StartRoutine(UpdateTwice()); }
    Routine UpdateTwice();
};
