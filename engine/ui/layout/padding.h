// Room kept free inside a rectangle's edges, in canvas units.
#pragma once

#include "engine/core/math.h"

struct DataNode;

struct Padding {
    Vec2 Total() const { return {left + right, top + bottom}; }

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// "all", "sides ends" or "left top right bottom".
void ReadValue(const DataNode& node, Padding& padding);
