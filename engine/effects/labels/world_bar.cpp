#include "engine/effects/labels/world_bar.h"

#include "engine/assets/fields.h"
#include "engine/effects/labels/world_painter.h"

REGISTER_COMPONENT(WorldBar);

namespace {

constexpr Color TRACK = Color::Hex(0x1c1230);
constexpr Color WELL = Color::Hex(0x33285a);
constexpr Color UNDERSIDE{0.9f, 0.78f, 0.9f, 1};
constexpr Color GLOSS{1, 1, 1, 0.4f};
constexpr float BORDER = 0.18f;    // share of the height
constexpr float TOP_WHITE = 0.2f;  // share of white at the top of the fill
constexpr float SOFTENING = 0.24f; // and all through a pure green, which would glare; a red stays as alarming as it is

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
    const Rect well = Rect::FromSize(-inner / 2.0f, inner);
    painter->DrawBox({.rect = well, .top = WELL, .radius = inner.y / 2});

    painter->Clip(Rect::FromSize(well.min, {inner.x * Math::Clamp01(fill), inner.y}));
    const Color solid = Math::Lerp(color, Color::WHITE, SOFTENING * color.g * color.g).WithAlpha(1);
    const Color top = Math::Lerp(solid, Color::WHITE, TOP_WHITE);
    painter->DrawBox({.rect = well, .top = top, .bottom = solid * UNDERSIDE, .radius = inner.y / 2});
    const Vec2 gloss{inner.x - inner.y, inner.y / 4};
    painter->DrawBox({.rect = Rect::FromSize({-gloss.x / 2, gloss.y / 2}, gloss), .top = GLOSS, .radius = gloss.y / 2});
}
