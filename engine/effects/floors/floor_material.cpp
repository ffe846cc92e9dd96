/*
 * Reads floor materials from XML and serves them by name. A floor that extends another begins as a
 * copy of it, so Describe has to merge: it recolours the inherited layers, then adds its own on
 * top. Each new layer starts from the floor's finished palette and may override any tone.
 */
#include "engine/effects/floors/floor_material.h"

#include "engine/assets/catalog.h"
#include "engine/core/app_static.h"
#include "engine/effects/definitions.h"

#include <algorithm>

namespace {

// Fixes the folder and kind, so that the library can be made without arguments.
struct FloorLibrary : Definitions<FloorMaterial> {
    FloorLibrary() : Definitions("floors", "floor") {}
};

AppStatic<FloorLibrary> library;
const Catalog FLOORS("floor", [](std::string_view id) { return library->Has(id); });

constexpr std::string_view LAYER_KINDS[] = {
    "Mottle",    "Terrace",  "Pool",    "Plates",    "Cobbles", "Cracks", "Veins",  "Ripples",
    "Dunes",     "Bands",    "Scales",  "Billows",   "Sheen",   "Facets", "Panels", "Hexes",
    "Circuits",  "Rails",    "Rocks",   "Specks",    "Craters", "Pits",   "Tufts",  "Flowers",
    "Mushrooms", "Crystals", "Bubbles", "Sprinkles", "Spirals", "Eyes",   "Atoms",  "Stars"};

FloorLayer ReadLayer(const DataNode& element, const FloorPalette& palette) {
    if (std::ranges::count(LAYER_KINDS, element.key) == 0) element.Fail("no floor layer \"" + element.key + "\"");
    FloorLayer layer{.kind = element.key, .palette = palette};
    // Specks start from finer defaults than other kinds. ReadValue comes after, so the element's
    // own fields still win.
    if (layer.kind == "Specks")
        layer = {.kind = layer.kind, .palette = palette, .cells = 48, .size = 0.065f, .amount = 0.22f};
    ReadValue(element, layer);
    return layer;
}

} // namespace

void FloorPalette::Describe(Fields& fields) {
    fields("dark", dark);
    fields("color", mid);
    fields("light", light);
}

void FloorLayer::Describe(Fields& fields) {
    palette.Describe(fields);
    fields("cells", cells);
    fields("size", size);
    fields("amount", amount);
    fields("level", level);
    fields("slant", slant);
    fields("above", above);
    fields("below", below);
    fields("opacity", opacity);
    // The cell count is checked here, after the element has been read over the defaults.
    fields.Check(cells > 0, "a layer needs at least one cell");
}

const FloorMaterial& FloorMaterial::Get(std::string_view name) {
    // The library keeps its own shared pointer, so the reference outlives the temporary one
    // returned here.
    return *library->Get(name);
}

std::vector<std::string> FloorMaterial::Names() {
    return library->Names();
}

void FloorMaterial::Describe(Fields& fields) {
    // Taken before the palette is read, as the loop needs the old tones to tell which ones a layer
    // merely inherited.
    const FloorPalette inherited = palette;
    palette.Describe(fields);
    for (FloorLayer& layer : layers) {
        for (Color FloorPalette::*tone : {&FloorPalette::dark, &FloorPalette::mid, &FloorPalette::light}) {
            // A tone equal to the old palette's follows the new one, and a different one stays. If
            // the base's mid is grey and this floor's is blue, a grey layer turns blue and a red
            // one stays red. The comparison is by value, so a layer that names the palette's own
            // tone follows as well. Without a base there are no layers yet.
            if (layer.palette.*tone == inherited.*tone) layer.palette.*tone = palette.*tone;
        }
    }
    fields("seed", seed);
    // Appended, so they are painted over the inherited ones.
    for (const DataNode* element : fields.TakeElements()) layers.push_back(ReadLayer(*element, palette));
}

void ReadValue(const DataNode& node, const FloorMaterial*& material) {
    // Checked before Get, so that an unknown name is reported with the node's place.
    if (!node.text.empty()) Catalog::Require("floor", node.text, node.place);
    material = node.text.empty() ? nullptr : &FloorMaterial::Get(node.text);
}
