#include "engine/effects/labels/world_text.h"

#include "engine/assets/fields.h"
#include "engine/effects/labels/world_painter.h"

REGISTER_COMPONENT(WorldText);

namespace {

constexpr TextFormat FORMAT{.size = 32};
constexpr Color INK = Color::Hex(0x1c1230);
constexpr float OUTLINE = 0.13f; // ems, like the drop
constexpr float DROP = 0.07f;
constexpr float SHEEN = 0.55f; // how much whiter the letters are at the top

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
    fields("low", low);
}

void WorldText::Submit(RenderView& view) {
    if (!layout) layout = TextLayout::Make(text, FORMAT);
    const WorldPainter painter(view, Object(), low);
    painter->Scale(Vec2(size / FORMAT.size));
    painter->SetOpacity(color.a);
    // The ink lies under the letters too, so it must fade first or they would darken as they go.
    const TextLook look{OUTLINE, DROP, INK.WithAlpha(color.a * color.a), color};
    painter->DrawText(*layout, {0, 0}, Math::Lerp(color, Color::WHITE, SHEEN).WithAlpha(1), look);
}
