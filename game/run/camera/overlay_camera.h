// Marks a camera that draws over the base camera, and gives its place in the stack.
#pragma once

#include "engine/scene/component.h"

class OverlayCamera final : public Component {
public:
    int QueuePosition() const { return queuePosition; }

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    int queuePosition = 0; // the lowest draws first
};
