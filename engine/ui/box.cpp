/*
 * Paints a rectangle either as a skin's layers or, without a skin, as a rounded box with an
 * optional gradient and outline. Skin and palette are looked up by name and held as plain pointers
 * that the box does not own. A partial fill to the left or right paints the same content into a
 * narrower rectangle.
 */
#include "engine/ui/box.h"

#include "engine/assets/fields.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/skin/palette.h"
#include "engine/ui/skin/skin.h"

REGISTER_COMPONENT(Box);

void Box::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("skin", skin);
    fields("palette", palette);
    fields("radius", radius);
    fields("outline", outline);
    DescribeColor(fields, "gradient", gradient);
    DescribeColor(fields, "outlineColor", outlineColor);
}

void Box::SetSkin(std::string_view name) {
    skin = &Skin::Get(name);
}

void Box::SetPalette(std::string_view name) {
    palette = &Palette::Get(name);
}

std::string_view Box::GetPalette() const {
    // Empty when none was set, even though painting then uses the skin's own palette.
    return palette ? palette->name : std::string_view();
}

void Box::PaintContent(Painter& painter, Rect rect) const {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    if (skin) {
        painter.Tint(GetColor());
        return skin->Paint(painter, rect, palette ? *palette : *skin->palette, radius);
    }
    // The graphic's opacity fades all of it, so that one tween is enough.
    painter.Tint(Color::WHITE.WithAlpha(GetAlpha()));
    // Made opaque because the tint already carries the alpha, which would otherwise count twice.
    const Color top = GetColor().WithAlpha(1);
    painter.DrawBox({.rect = rect, .top = top, .bottom = gradient.value_or(top), .radius = radius.value_or(0)});
    if (outline > 0)
        painter.DrawBox({.rect = rect, .top = outlineColor, .radius = radius.value_or(0), .line = outline});
}

void Box::PaintPartly(Painter& painter, Rect rect) const {
    const bool growsRight = fillDirection == FillDirection::RIGHT;
    if (!growsRight && fillDirection != FillDirection::LEFT) return Graphic::PaintPartly(painter, rect);

    // Narrower than it is high, it would lose its shape: the rest is cut off instead.
    const float width = rect.Width() * GetFillAmount();
    const auto narrowed = [&](float to) {
        // Keeps the edge that the fill starts from: the left one when growing right, else the
        // right one.
        return Rect::FromSize({growsRight ? rect.min.x : rect.max.x - to, rect.min.y}, {to, rect.Height()});
    };
    // At 100 by 20, a fill of 0.1 paints a box 20 wide and clips it to 10, while 0.5 paints 50
    // unclipped.
    if (width < rect.Height()) painter.Clip(narrowed(width));
    PaintContent(painter, narrowed(std::max(width, std::min(rect.Height(), rect.Width()))));
}
