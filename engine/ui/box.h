// A shape drawn by the shader. With a skin it is that skin's layers in the colours of a palette (data/skins), which is
// how buttons, panels, tiles, bars, glows and backdrops are made. Without one it is a rounded rectangle in the
// graphic's colour. Filled to the left or right, it gets shorter and keeps its round ends.
#pragma once

#include "engine/ui/graphic.h"

#include <optional>
#include <string_view>

struct Palette;
struct Skin;

class Box final : public Graphic {
public:
    void Describe(Fields& fields) override;

    // Both throw if there is none of that name.
    void SetSkin(std::string_view name);
    void SetPalette(std::string_view name);
    std::string_view GetPalette() const;

    std::optional<float> radius;   // of the corners, in place of the skin's; never more than makes a pill
    std::optional<Color> gradient; // without a skin: the colour at the bottom
    float outline = 0;             // without a skin: the width of a line inside the edge
    Color outlineColor{0, 0, 0, 1};

private:
    void PaintContent(Painter& painter, Rect rect) const override;
    void PaintPartly(Painter& painter, Rect rect) const override;

    const Skin* skin = nullptr;
    const Palette* palette = nullptr;
};
