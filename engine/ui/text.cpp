/*
 * Reads a text's fields, measures it and draws it. GetBounds and PaintContent share the layout
 * that LayOut keeps, while the preferred sizes are computed anew, as they are not for the object's
 * current area.
 */
#include "engine/ui/text.h"

#include "engine/assets/fields.h"
#include "engine/core/strings.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/skin/palette.h"
#include "engine/ui/text/markup.h"

REGISTER_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    // A backslash followed by an n in the data stands for a line break.
    if (std::string written; fields("text", written)) SetText(Strings::Replace(written, "\\n", "\n"));
    if (Anchors point; fields("align", point)) format.align = point.min;
    fields("font", format.weight);
    fields("fontSize", format.size);
    fields("minFontSize", format.minSize);
    fields("lineSpacing", format.lineSpacing);
    fields("wrap", format.wraps);
    fields("richText", format.richText);
    fields("outline", look.outline);
    fields("drop", look.drop);
    DescribeColor(fields, "outlineColor", look.outlineColor);
    DescribeColor(fields, "gradient", look.gradient);
}

void Text::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    // LayOut compares the format and the area but not the text, so a new text has to discard the
    // layout here.
    layoutFormat.reset();
}

std::string Text::GetPlainText() const {
    return format.richText ? Markup::Strip(text) : text;
}

Rect Text::GetBounds() const {
    const Rect rect = GetRectTransform().GetRect();
    const Rect bounds = LayOut(rect.Size()).bounds;
    // The layout's bounds are relative to the rectangle's minimum corner.
    return {rect.min + bounds.min, rect.min + bounds.max};
}

float Text::GetPreferredWidth() const {
    return TextLayout::Make(text, format).bounds.Width();
}

float Text::GetPreferredHeight(float width) const {
    TextFormat fullSize = format;
    // Without a minimum size the text is never shrunk, and the height of 0 below sets no limit.
    fullSize.minSize = 0;
    return TextLayout::Make(text, fullSize, {width, 0}).bounds.Height();
}

void Text::PaintContent(Painter& painter, Rect rect) const {
    painter.DrawText(LayOut(rect.Size()), rect.min, GetColor(), look);
}

const TextLayout& Text::LayOut(Vec2 area) const {
    // An empty layoutFormat differs from every format, so it forces a new layout. The returned
    // reference is to the kept one, which a later call may overwrite.
    if (layoutFormat != format || layoutArea != area) {
        layout = TextLayout::Make(text, format, area);
        layoutFormat = format;
        layoutArea = area;
    }
    return layout;
}
