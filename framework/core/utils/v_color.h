// Grey conversion, and blending in CIE-Lab, where the way from red to green does not pass through mud.
#pragma once

#include "engine/core/color.h"

#include <string>

namespace Utils {

class VColor final {
public:
    struct LABColor {
        float l = 0; // lightness, 0 to 100
        float a = 0;
        float b = 0;

        // Ignores alpha.
        static LABColor FromColor(Color color);
        // Both limit t to [0, 1].
        static LABColor Lerp(LABColor from, LABColor to, float t);
        static Color Lerp(Color from, Color to, float t);

        // Opaque; a channel may exceed 1.
        Color ToColor() const;
        std::string ToString() const;
        bool operator==(const LABColor&) const = default;
    };

    // The opaque grey of the mean of the three channels.
    static Color ToGrayScale(Color color);
};

} // namespace Utils

using Utils::VColor;
