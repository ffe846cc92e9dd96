// The palettes, and the shared materials that take their colours from them: data/config/palette.json.
#pragma once

#include "framework/core/palettes/color_palette.h"
#include "framework/core/palettes/color_shift.h"

#include <memory>

class Material;
struct PaletteConfig;

// A material coloured from a palette, or from the active palette of a group.
struct ColorPaletteMaterial {
    std::shared_ptr<Material> target;
    std::string palette;
    int colorIndex = 0;
    ColorShift shift;

    void Update(PaletteConfig& config) const;
    void Describe(Fields& fields);
};

struct PaletteConfig {
    std::vector<ColorPalette> palettes;
    std::vector<ColorPaletteGroup> paletteGroups;
    std::vector<ColorPaletteMaterial> paletteMaterials;

    // The application's own; null when it ships none.
    static PaletteConfig* Load();

    void UpdateMaterials();
    // Lets the materials that followed a palette follow it under its new name.
    void OnRenamePalette(const std::string& previousName, const std::string& newName);
    void Describe(Fields& fields);
};
