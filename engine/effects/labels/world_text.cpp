#include "engine/effects/labels/world_text.h"

#include "engine/assets/fields.h"
#include "engine/effects/labels/world_painter.h"

REGISTER_COMPONENT(WorldText);

namespace {

constexpr TextFormat FORMAT{.size = 32};
constexpr TextLook INK{.outline = 0.13f, .drop = 0.07f, .outlineColor = Color::Hex(0x1c1230), .gradient = {}};

} // namespace

void WorldText::SetText(std::string value) {
    text = std::move(value);
    layout.reset();
}

void WorldText::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("text", text);
    fields("color", color);
    fields("size", size);
}

void WorldText::Submit(RenderView& view) {
    if (!layout) layout = TextLayout::Make(text, FORMAT);
    const WorldPainter painter(view, Object());
    painter->Scale(Vec2(size / FORMAT.size));
    painter->SetOpacity(color.a);
    painter->DrawText(*layout, {0, 0}, color.WithAlpha(1), INK);
}
