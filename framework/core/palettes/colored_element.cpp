/*
 * Takes a colour from the palette configuration by name and index, shifts its saturation and
 * value, and writes it to the model's shared material.
 */
#include "framework/core/palettes/colored_element.h"

#include "engine/assets/fields.h"
#include "engine/render/models/model_renderer.h"
#include "engine/scene/scene_object.h"
#include "framework/core/palettes/palette_config.h"

REGISTER_COMPONENT(ColoredElement);

void ColoredElement::Describe(Fields& fields) {
    fields("palette", palette);
    fields("colorIndex", colorIndex);
    fields("saturationOffset", saturationOffset);
    fields("valueOffset", valueOffset);
    fields("type", type);
}

// Only an element of type NONE with a model becomes MESH and is coloured here. One loaded as MESH
// keeps its material's colour until Apply is called.
void ColoredElement::Start() {
    if (type != Type::NONE || !Object().Find<ModelRenderer>()) return;
    type = Type::MESH;
    Apply();
}

Color ColoredElement::GetColor() const {
    PaletteConfig* config = PaletteConfig::Load();
    const ColorPalette* source = config ? FindPalette(config->palettes, palette) : nullptr;
    // An index outside the palette makes at() throw std::out_of_range.
    return ColorShift{0, saturationOffset, valueOffset}.ApplyTo(source ? source->colors.at(colorIndex) : Color::WHITE);
}

void ColoredElement::Apply() const {
    if (type != Type::MESH) return;
    if (const auto& material = Object().Get<ModelRenderer>().GetSharedMaterial()) material->color = GetColor();
}
