// A recipe for drawing a box of any size in any palette, as layers from back to front. They are defined in data/skins.
#pragma once

#include "engine/ui/skin/skin_layer.h"

struct Skin {
    // Throws if there is none of that name.
    static const Skin& Get(std::string_view name);

    void Describe(Fields& fields);
    void Paint(Painter& painter, Rect rect, const Palette& colors, std::optional<float> cornerRadius) const;

    std::string name;
    const Palette* palette = &Palette::Get("primary"); // for a box that has none
    SkinLength radius;
    float unit = 0; // if set, lengths are for a box whose shorter side is this long, and scale with it
    std::vector<SkinLayer> layers;
};
void ReadValue(const DataNode& node, const Skin*& skin);
