/*
 * Reads the palette file on first use and colours the listed materials from it. Each material
 * finds its palette or group by name, so a rename has to be carried over to the materials that use
 * it.
 */
#include "framework/core/palettes/palette_config.h"

#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "framework/core/palettes/palette_manager.h"

namespace {

constexpr const char* CONFIG_PATH = "config/palette.json";

AppStatic<std::optional<PaletteConfig>> loaded;

} // namespace

void ColorPaletteMaterial::Describe(Fields& fields) {
    fields("target", target);
    fields("palette", palette);
    fields("colorIndex", colorIndex);
    fields("hueOffset", shift.hueOffset);
    fields("saturationOffset", shift.saturationOffset);
    fields("valueOffset", shift.valueOffset);
}

void ColorPaletteMaterial::Update(PaletteConfig& config) const {
    if (!target || palette.empty()) return;
    ColorPaletteBase* source = FindPalette(config.palettes, palette);
    // A plain palette takes precedence; a group of the same name is used only when that palette is
    // missing or has no colours.
    if (!source || source->GetActivePalette()->colors.empty()) source = FindPalette(config.paletteGroups, palette);
    const ColorPalette* active = source ? source->GetActivePalette() : nullptr;
    // Without a usable palette the material keeps its colour, but an index past the end throws
    // std::out_of_range.
    if (active && !active->colors.empty()) target->color = shift.ApplyTo(active->colors.at(colorIndex));
}

void PaletteConfig::Describe(Fields& fields) {
    fields("palettes", palettes);
    fields("paletteGroups", paletteGroups);
    fields("paletteMaterials", paletteMaterials);
}

// While the file is missing, each call looks for it again. Once read, the same object is handed to
// all callers, so a change made by one is seen by the others.
PaletteConfig* PaletteConfig::Load() {
    if (!*loaded && DataFiles::Exists(CONFIG_PATH)) *loaded = ReadAs<PaletteConfig>(DataFiles::Json(CONFIG_PATH));
    return *loaded ? &**loaded : nullptr;
}

void PaletteConfig::UpdateMaterials() {
    for (const ColorPaletteMaterial& material : paletteMaterials) material.Update(*this);
    if (PaletteManager::Exists()) PaletteManager::Instance().UpdateColors();
}

// The palette itself must already bear the new name, because Update looks it up by that name and
// otherwise leaves the colour alone.
void PaletteConfig::OnRenamePalette(const std::string& previousName, const std::string& newName) {
    for (ColorPaletteMaterial& material : paletteMaterials) {
        if (material.palette != previousName) continue;
        material.palette = newName;
        material.Update(*this);
    }
}
