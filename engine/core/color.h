/*
 * Holds a colour as four floats with channel-wise arithmetic, much of it usable at compile time.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A display colour with straight alpha; channels run from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Only declared here, as the type is incomplete inside its own body; the values follow below
    // it.
    static const Color WHITE;
    static const Color BLACK;
    static const Color CLEAR;

    // From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 255, 128 and 0, so 1, about 0.502 and 0; bits above the lowest 24 are
        // ignored.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    // Reads "rrggbb" or "rrggbbaa", with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view text);

    // "RRGGBB".
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The operators act on alpha too and do not clamp: WHITE + BLACK has a red of 1 and an alpha
    // of 2.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};
