// A change of hue, saturation and value, each of which runs from 0 to 1.
#pragma once

#include "engine/core/color.h"

struct ColorShift {
    float hueOffset = 0;
    float saturationOffset = 0;
    float valueOffset = 0;

    // The hue wraps round; the other two stop at their ends. The result is opaque.
    Color ApplyTo(Color color) const;
};
