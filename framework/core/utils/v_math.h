// Float comparison and random variation.
#pragma once

#include <cmath>

namespace Utils {

class VMath final {
public:
    enum class VariationSign { BOTH = 0, POSITIVE = 1, NEGATIVE = 2 };

    // Whether a and b are strictly closer than the threshold.
    static bool Equals(float a, float b, float threshold) { return std::abs(a - b) < threshold; }
    // The source scaled at random within a band `factor` wide: around it, above it or below it.
    static float AddVariation(float source, float factor, VariationSign sign = VariationSign::BOTH);
};

} // namespace Utils

using Utils::VMath;
