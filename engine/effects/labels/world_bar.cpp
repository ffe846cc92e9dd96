#include "engine/effects/labels/world_bar.h"

#include "engine/assets/fields.h"
#include "engine/effects/labels/world_painter.h"

REGISTER_COMPONENT(WorldBar);

namespace {

constexpr Color TRACK = Color::Hex(0x1c1230);
constexpr Color UNDERSIDE{0.7f, 0.7f, 0.75f, 1};
constexpr float BORDER = 0.2f; // share of the height

} // namespace

void WorldBar::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("fill", fill);
    fields("color", color);
    fields("size", size);
}

void WorldBar::Submit(RenderView& view) {
    const Vec2 inner = size - 2 * BORDER * size.y;
    const WorldPainter painter(view, Object());
    painter->SetOpacity(color.a);
    painter->DrawBox({.rect = Rect::FromSize(-size / 2.0f, size), .top = TRACK, .radius = size.y / 2});
    painter->Clip(Rect::FromSize(-inner / 2.0f, {inner.x * Math::Clamp01(fill), inner.y}));
    const Color solid = color.WithAlpha(1);
    painter->DrawBox({.rect = Rect::FromSize(-inner / 2.0f, inner), .top = solid, .bottom = solid * UNDERSIDE, .radius = inner.y / 2});
}
