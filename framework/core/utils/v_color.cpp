/*
 * Converts colors between sRGB and CIE-Lab and blends them there. FromColor goes from sRGB to
 * linear light, to XYZ and then to Lab, and ToColor takes the same steps backwards. The Lerp for
 * colors chains both around the Lerp for Lab values. Alpha is lost on the way, so blended colors
 * come out opaque.
 */
#include "framework/core/utils/v_color.h"

#include "engine/core/format.h"

#include <algorithm>
#include <cmath>

namespace Utils {
namespace {

// The D65 white point; its Y is 1.
constexpr float WHITE_X = 0.9505f;
constexpr float WHITE_Z = 1.089f;
constexpr float LAB_OFFSET = 0.13793103f; // 16 / 116

// Undoes the sRGB curve, which is a straight line near black and a power above it: 0.5 becomes
// about 0.214.
float ToLinear(float channel) {
    return channel > 0.04045f ? std::pow((channel + 0.055f) / 1.055f, 2.4f) : channel / 12.92f;
}

float ToSrgb(float channel) {
    // Lab values can lie outside what sRGB can show. Negative channels are cut to 0, while those
    // above 1 pass through.
    return std::max(channel <= 0.0031308f ? 12.92f * channel : 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f, 0.0f);
}

// A cube root, with a straight line near zero where the root would be too steep.
float Compress(float t) {
    return t > 0.008856f ? std::cbrt(t) : 7.787f * t + LAB_OFFSET;
}

// The inverse of Compress. Its limit is the cube root of 0.008856 and its slope is 1 / 7.787, so a
// change to one function needs the matching change in the other.
float Expand(float t) {
    return t > 0.20689656f ? t * t * t : 3 * 0.042806186f * (t - LAB_OFFSET);
}

} // namespace

VColor::LABColor VColor::LABColor::FromColor(Color color) {
    const float red = ToLinear(color.r), green = ToLinear(color.g), blue = ToLinear(color.b);
    // Limiting each value to the white point keeps lightness at 100 or less, even for channels
    // above 1.
    const float x = std::clamp(0.4124f * red + 0.3576f * green + 0.1805f * blue, 0.0f, WHITE_X);
    const float y = std::clamp(0.2126f * red + 0.7152f * green + 0.0722f * blue, 0.0f, 1.0f);
    const float z = std::clamp(0.0193f * red + 0.1192f * green + 0.9505f * blue, 0.0f, WHITE_Z);
    const float fx = Compress(x / WHITE_X), fy = Compress(y), fz = Compress(z / WHITE_Z);
    // White has all three terms at 1, which gives L 100, A 0 and B 0.
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

VColor::LABColor VColor::LABColor::Lerp(LABColor from, LABColor to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {std::lerp(from.l, to.l, t), std::lerp(from.a, to.a, t), std::lerp(from.b, to.b, t)};
}

Color VColor::LABColor::Lerp(Color from, Color to, float t) {
    return Lerp(FromColor(from), FromColor(to), t).ToColor();
}

Color VColor::LABColor::ToColor() const {
    // Solves FromColor's last line for its terms: fy comes from l alone, then a and b give the
    // other two as offsets from it.
    const float fy = (l + 16) / 116;
    const float x = WHITE_X * Expand(a / 500 + fy), y = Expand(fy), z = WHITE_Z * Expand(fy - b / 200);
    return {ToSrgb(3.241f * x - 1.5374f * y - 0.4986f * z), ToSrgb(-0.9692f * x + 1.876f * y + 0.0416f * z),
            ToSrgb(0.0556f * x - 0.204f * y + 1.057f * z), 1};
}

std::string VColor::LABColor::ToString() const {
    return Format("L:{0} A:{1} B:{2}", l, a, b);
}

Color VColor::ToGrayScale(Color color) {
    const float grey = (color.r + color.g + color.b) / 3;
    return {grey, grey, grey, 1};
}

} // namespace Utils
