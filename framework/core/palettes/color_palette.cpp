/*
 * Maps palettes and groups to their stored fields and resolves which palette of a group is active.
 */
#include "framework/core/palettes/color_palette.h"

#include "engine/assets/fields.h"

void ColorPalette::Describe(Fields& fields) {
    fields("name", name);
    fields("colors", colors);
}

void ColorPaletteGroup::Describe(Fields& fields) {
    fields("name", name);
    fields("palettes", palettes);
    fields("activePaletteName", activePaletteName);
}

// Corrects an unknown active name before the lookup. The result points into the palettes vector,
// so it must not be kept across changes to that vector.
const ColorPalette* ColorPaletteGroup::GetActivePalette() {
    if (!palettes.empty() && !FindPalette(palettes, activePaletteName)) activePaletteName = palettes.front().name;
    return FindPalette(palettes, activePaletteName);
}

void ColorPaletteGroup::SetActivePalette(const std::string& paletteName) {
    if (FindPalette(palettes, paletteName)) activePaletteName = paletteName;
}
