#include "framework/core/palettes/color_shift.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SECTORS = 6; // of the hue circle, from red by way of green and blue

// In sectors, from -1 to 5.
float HueOf(Color color, float brightest, float spread) {
    if (spread == 0) return 0;
    if (brightest == color.r) return (color.g - color.b) / spread;
    if (brightest == color.g) return 2 + (color.b - color.r) / spread;
    return 4 + (color.r - color.g) / spread;
}

} // namespace

Color ColorShift::ApplyTo(Color color) const {
    const auto [darkest, brightest] = std::minmax({color.r, color.g, color.b});
    const float spread = brightest - darkest;
    const float hue = HueOf(color, brightest, spread) + hueOffset * SECTORS;
    const float saturation = std::clamp((brightest > 0 ? spread / brightest : 0) + saturationOffset, 0.0f, 1.0f);
    const float value = std::clamp(brightest + valueOffset, 0.0f, 1.0f);

    // A channel is full within one sector of its own hue and has faded two sectors away.
    const auto channel = [&](float ownHue) {
        const float distance = std::abs(std::remainder(hue - ownHue, SECTORS));
        return value * (1 - saturation * std::clamp(distance - 1, 0.0f, 1.0f));
    };
    return {channel(0), channel(2), channel(4), 1};
}
