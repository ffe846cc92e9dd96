// What an object asks of the layout group on its parent.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class LayoutElement final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 preferredSize{-1, -1}; // canvas units; negative for no wish
    float flexible = 0;         // its weight in sharing out the spare length of a row or column
    bool ignoreLayout = false;  // it stays where it is and takes no room
};
