/*
 * Loads the palette config as a loading step, lets it colour its materials, and copies the colours
 * of two materials into the main camera when the core Init event fires or OnConfigChanged is
 * called. The camera is fed from the materials and not from the palettes, so UpdateMaterials has
 * to run before UpdateColors for a palette's change to reach it.
 */
#include "framework/core/palettes/palette_manager.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/palettes/palette_config.h"

REGISTER_COMPONENT(PaletteManager);

void PaletteManager::Describe(Fields& fields) {
    fields("cameraBackgroundMaterial", cameraBackgroundMaterial);
    fields("fogMaterial", fogMaterial);
}

void PaletteManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &PaletteManager::Init);
    EventManager::AddListener<Events::Core::Init>(this, &PaletteManager::UpdateColors);
}

void PaletteManager::Init() {
    config = PaletteConfig::Load();
    if (!config) return Log::Warning("Could not load palette config");
    config->UpdateMaterials();
}

void PaletteManager::SetActivePalette(const std::string& groupName, const std::string& paletteName) {
    ColorPaletteGroup* group = config ? FindPalette(config->paletteGroups, groupName) : nullptr;
    if (!group) return;
    group->SetActivePalette(paletteName);
    config->UpdateMaterials();
}

void PaletteManager::UpdateColors() const {
    Camera* camera = Camera::Main();
    // Without a palette or a group the camera keeps the background and fog colours it already has.
    if (!camera || !config || (config->palettes.empty() && config->paletteGroups.empty())) return;
    if (cameraBackgroundMaterial) camera->background = cameraBackgroundMaterial->color;
    if (fogMaterial) camera->fogColor = fogMaterial->color;
}
