// How a tour points at this target, for a target whose surroundings the usual placing would hide: the hand comes down
// from above it and the line keeps to the top of the screen, unless this says otherwise. The line leaves the top in
// any case when the target lies under it.
#pragma once

#include "engine/scene/component.h"

class TutorialCue final : public Component {
public:
    void Describe(Fields& fields) override;

    bool handFromBelow = false;   // for a target with the button that it belongs to right above it
    bool captionAtBottom = false; // for a target whose heading lies at the top of the screen
};
