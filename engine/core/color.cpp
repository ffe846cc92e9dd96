/*
 * Converts colours from and to hexadecimal text.
 */
#include "engine/core/color.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/core/math.h"

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;

    uint32_t digits = 0;
    // Parsing stops at the first character that is not a hex digit, so it must have reached the
    // end.
    if (std::from_chars(text.begin(), text.end(), digits, 16).ptr != text.end()) return std::nullopt;
    return text.size() == 6 ? Hex(digits) : Hex(digits >> 8, float(digits & 255) / 255);
}

std::string Color::ToHex() const {
    // Clamped, or a channel above 1 could print three digits.
    auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}
