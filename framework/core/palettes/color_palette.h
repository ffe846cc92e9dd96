// Named lists of colours, and named groups of such lists of which one is active.
#pragma once

#include "engine/core/color.h"

#include <string>
#include <vector>

class Fields;
struct ColorPalette;

struct ColorPaletteBase {
    std::string name = "NewPalette";

    virtual ~ColorPaletteBase() = default;
    // Null for a group without palettes.
    virtual const ColorPalette* GetActivePalette() = 0;
};

struct ColorPalette final : ColorPaletteBase {
    std::vector<Color> colors{Color::WHITE, Color::BLACK, Color::WHITE, Color::BLACK, Color::WHITE};

    const ColorPalette* GetActivePalette() override { return this; }
    void Describe(Fields& fields);
};

struct ColorPaletteGroup final : ColorPaletteBase {
    std::vector<ColorPalette> palettes;
    std::string activePaletteName;

    // When none has the active name, the first becomes active.
    const ColorPalette* GetActivePalette() override;
    // An unknown name changes nothing.
    void SetActivePalette(const std::string& paletteName);
    void Describe(Fields& fields);
};

// The first palette or group of that name, or null.
template <class Palette>
Palette* FindPalette(std::vector<Palette>& palettes, const std::string& name) {
    for (Palette& palette : palettes)
        if (palette.name == name) return &palette;
    return nullptr;
}
