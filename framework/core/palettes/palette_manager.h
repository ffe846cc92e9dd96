// Switches palettes, and at every start of the game scene copies the colours of two materials, which palettes can
// drive, into the main camera's background and fog.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <string>

class Material;
struct PaletteConfig;

class PaletteManager final : public Component, public Singleton<PaletteManager> {
public:
    void Describe(Fields& fields) override;

    // An unknown group changes nothing.
    void SetActivePalette(const std::string& groupName, const std::string& paletteName);
    void UpdateColors() const;
    void OnConfigChanged() const { UpdateColors(); }

private:
    void Start() override;
    void Init();

    std::shared_ptr<Material> cameraBackgroundMaterial;
    std::shared_ptr<Material> fogMaterial;
    PaletteConfig* config = nullptr;
};
