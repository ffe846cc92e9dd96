// A label or a paragraph. It understands the tags <color=#rrggbb>, <size=24> (also +5, -5 and 80%) and <nobr>, and is
// measured without being drawn. The graphic's colour is that of the letters.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

#include <string>

class Text final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    // Without its tags.
    std::string GetPlainText() const;

    float GetFontSize() const { return format.size; }
    void SetFontSize(float size) { format.size = size; }

    // What the letters cover in the object's own space, after wrapping and shrinking.
    Rect GetBounds() const;
    // The width with no wrapping, and the height when wrapped to a width, both at the full font size.
    float GetPreferredWidth() const override;
    float GetPreferredHeight(float width) const override;

    TextFormat format;
    TextLook look;

private:
    void PaintContent(Painter& painter, Rect rect) const override;
    const TextLayout& LayOut(Vec2 area) const;

    std::string text;
    mutable TextLayout layout; // kept until one of the things it was made from changes
    mutable std::optional<TextFormat> layoutFormat;
    mutable Vec2 layoutArea{0, 0};
};
